#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace abacor {

// A parsed format spec: the text after ":" in a brace field, or the part of a
// percent field up to and including its type letter. The grammar, each part optional and
// in this order, with no blanks in between:
//
//   [[fill]align] [sign] ["#"] ["0"] [width] [group] ["." [precision]] [type]
//   align  "<" left, ">" right, "=" after sign and prefix, "^" centred
//   sign   "-" negatives only (default), "+" always, " " a blank for non-negatives
//   group  "," or "_", "*" for a blank
//   type   one of "sdiuboxXceEfFgGnaAp"; "X", "E", "F", "G", "A" set `upperCase`
//
// A "0" before the width means fill "0" with alignment "=", whatever fill and alignment
// came before it:  "*<010x" → fill "0", align "=", width 10, type "x".
// Text that does not fit raises a plain Error ("Invalid format spec: \"5q\".").
//
// Widths and precisions above MAX_NUMBER are refused with the same message: a field can
// never ask for gigabytes of filling.
class FormatSpec {
 public:
  static constexpr std::int32_t MAX_NUMBER = 65536;

  FormatSpec() = default;
  explicit FormatSpec(std::string_view text) { parse(text); }

  // Resets every field to its default and reads `text` into them.
  void parse(std::string_view text);

  bool isIntType() const { return type == 'd' || type == 'i'; }
  bool isUIntType() const;
  bool isFloatType() const;

  // "[FormatSpec fill=\" \" align=\"\" sign=\"-\" altForm=false ... source=\"\"]"
  std::string toString() const;

  std::string source;
  std::string fill = " ";  // one character, UTF-8
  char align = 0;          // 0 when not given
  char sign = '-';
  bool altForm = false;
  bool upperCase = false;
  char groupSep = 0;  // ',', '_' or ' '; 0 for none
  std::int32_t width = 0;
  std::int32_t precision = -1;  // 0 for a bare "."
  char type = 0;                // lower-case letter; 0 when not given

 private:
  void reset();
  static bool readNumber(std::string_view text, std::size_t& i, std::int32_t& out);
};

}  // namespace abacor
