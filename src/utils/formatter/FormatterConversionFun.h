#pragma once

#include "utils/formatter/FormatValue.h"
#include "utils/formatter/Formatter.h"

namespace abacor {

// The standard conversions of the formatter, used after "!" in a field:
//
//   number  "i"  leading integer of the value's text    format("{!i}", "42px") → "42"
//           "f"  leading decimal number of the text     format("{!f}", " 2.5e1x") → "25"
//           "n"  exact decimal reading of the text      format("{!n:.1f}", "0.25") → "0.3"
//                (each NaN when there is no number)
//   case    "u", "l"   the text in upper / lower case (ASCII letters)
//   JSON    "j"  compact JSON                           {"a":[1,"x"]}
//           "J"  JSON indented by two blanks per level
//   URI     "eu", "du"  encode / decode a whole URI (reserved characters kept)
//           "ec", "dc"  encode / decode a URI component
//
// JSON writes numbers as their default text (not-a-number and infinities as null), dates as
// ISO-8601 UTC texts ("2018-04-25T12:30:09.832Z") and self-formatting values as their text.
// A URI conversion of text that is not valid UTF-8, or a malformed escape, gives no value, so
// the field fails with the formatter's "Invalid argument" error.
class FormatterConversionFun {
 public:
  static Formatter& extend(Formatter& formatter, bool numberConv = true, bool caseConv = true,
                           bool jsonConv = true, bool uriConv = true);

  static FormatValue leadingInteger(const FormatValue& value);
  static FormatValue leadingDecimal(const FormatValue& value);
  static FormatValue exactNumber(const FormatValue& value);
  static FormatValue upperCase(const FormatValue& value);
  static FormatValue lowerCase(const FormatValue& value);
  static FormatValue compactJson(const FormatValue& value);
  static FormatValue indentedJson(const FormatValue& value);
  static FormatValue encodeUri(const FormatValue& value);
  static FormatValue decodeUri(const FormatValue& value);
  static FormatValue encodeUriComponent(const FormatValue& value);
  static FormatValue decodeUriComponent(const FormatValue& value);

  // The JSON text of a value; indent 0 writes it compactly.
  static std::string toJson(const FormatValue& value, int indent);
};

}  // namespace abacor
