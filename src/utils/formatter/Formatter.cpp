/*
 * Turns a format text and a span of arguments into a string. formatValues and sprintfValues share
 * one scheme: copy literal text up to the next opening character, parse a Field from there, let
 * writeField append its value, and go on at field.end. writeField picks the argument, by explicit
 * parameter or by the running counter, passes it through a registered conversion if one is named,
 * and hands it to appendValue. The mode flags and the counter are members that last for one call,
 * so a CallScope must be set up before the first field is read. Failures leave as exceptions, and
 * the partial output is dropped with them.
 */
#include "utils/formatter/Formatter.h"

#include <algorithm>
#include <cstring>

namespace abacor {

// One field as found in the format text; the views point into that text.
struct Formatter::Field {
  std::size_t start = 0;  // index of "{" or "%"
  std::size_t end = 0;    // index after the field
  // False means the field takes the next argument in order; true means `parameter` holds the index
  // and its steps.
  bool hasParameter = false;
  std::string_view parameter;
  bool hasConversion = false;
  std::string_view conversion;
  std::string_view formatSpec;
  bool nested = false;  // the format formatSpec holds nested fields
};

namespace {

// Letters that can end a percent field; parsePercentField stops at the first one it meets, so
// adding a letter here shortens what may stand before it.
constexpr const char* TYPE_LETTERS = "sdiuboxXceEfFgGnaAp";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool isIdentifierChar(char c) {
  return isIdentifierStart(c) || isDigit(c);
}
// strchr also finds the terminating zero of `set`, so without the first test a zero byte in the
// text would count as a member of every set.
bool isOneOf(char c, const char* set) {
  return c != 0 && std::strchr(set, c) != nullptr;
}
// Bytes from 0x80 up are the parts of multi-byte UTF-8 characters, so property names may hold
// non-ASCII letters. The cast is needed because char may be signed.
bool isNameChar(char c) {
  return isIdentifierChar(c) || static_cast<unsigned char>(c) >= 0x80;
}

// Digits, then any characters but those of `stop`: the parameter of a field. Returns the end.
std::size_t scanParameter(std::string_view text, std::size_t i, const char* stop) {
  while (i < text.size() && isDigit(text[i])) ++i;
  while (i < text.size() && !isOneOf(text[i], stop)) ++i;
  return i;
}

// Returns i unchanged when no identifier starts there; callers compare the result with i to detect
// that.
std::size_t scanIdentifier(std::string_view text, std::size_t i) {
  if (i >= text.size() || !isIdentifierStart(text[i])) return i;
  while (i < text.size() && isIdentifierChar(text[i])) ++i;
  return i;
}

// Reads decimal digits at i into a count that saturates instead of overflowing.
std::size_t readIndex(std::string_view text, std::size_t& i) {
  std::size_t value = 0;
  // "12" gives 1, then 1 * 10 + 2 = 12. A long run of digits sticks at 1073741824, which the
  // callers' range checks can then turn down like any other index that is too large.
  for (; i < text.size() && isDigit(text[i]); ++i)
    value = std::min<std::size_t>(value * 10 + (text[i] - '0'), 1u << 30);
  return value;
}

// Quotes everything from the field to the end of the text, not just the field: a failure at index
// 1 of "a{x} b" reads `1: "{x} b".`
std::string quotedRest(std::string_view text, std::size_t start) {
  return std::to_string(start) + ": \"" + std::string(text.substr(start)) + "\".";
}

// Works in place, since `write` never gets ahead of `read`. Pairs are taken from the left: "}}}"
// keeps the first brace, skips the second and keeps the third, giving "}}".
void collapseClosingBraces(std::string& out) {
  std::size_t write = 0;
  for (std::size_t read = 0; read < out.size(); ++read) {
    out[write++] = out[read];
    if (out[read] == '}' && read + 1 < out.size() && out[read + 1] == '}') ++read;
  }
  out.resize(write);
}

}  // namespace

// A value that formats itself may format through this formatter again; the inner call
// must not disturb the modes and the counter of the outer one, even when it fails.
class Formatter::CallScope {
 public:
  explicit CallScope(Formatter& formatter)
      : formatter_(formatter),
        explicitSeen_(formatter.explicitSeen_),
        automaticSeen_(formatter.automaticSeen_),
        autoIndex_(formatter.autoIndex_) {
    // The initializers above have already copied the old state, so clearing it here loses nothing
    // and the new call counts from argument 0.
    formatter.explicitSeen_ = formatter.automaticSeen_ = false;
    formatter.autoIndex_ = 0;
  }
  ~CallScope() {
    formatter_.explicitSeen_ = explicitSeen_;
    formatter_.automaticSeen_ = automaticSeen_;
    formatter_.autoIndex_ = autoIndex_;
  }
  // A copy would restore the saved state a second time, at the wrong moment.
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  Formatter& formatter_;
  bool explicitSeen_;
  bool automaticSeen_;
  std::size_t autoIndex_;
};

std::string Formatter::formatValues(std::string_view text, std::span<const FormatValue> args) {
  // Needs a name: an unnamed temporary would be destroyed at the end of this statement and restore
  // the old state before any field is written.
  const CallScope scope(*this);
  std::string out;
  std::size_t pos = 0;
  Field field;
  for (std::size_t open; (open = text.find('{', pos)) != std::string_view::npos;) {
    out.append(text, pos, open - pos);
    // Tested before parsing, so "{{0}" writes "{" and then "0}" as literal text instead of reading
    // a field.
    if (open + 1 < text.size() && text[open + 1] == '{') {
      out += '{';
      pos = open + 2;
      continue;
    }
    if (!parseBraceField(text, open, field))
      throw FormatterSyntaxError("Invalid replacement field at index " + quotedRest(text, open));
    writeField(out, text, field, args, true);
    pos = field.end;
  }
  out.append(text, pos);
  // Runs over the finished result, inserted values included: a text argument "a}}" comes out as
  // "a}". A single "}" outside a field is kept.
  collapseClosingBraces(out);
  return out;
}

std::string Formatter::sprintfValues(std::string_view text, std::span<const FormatValue> args) {
  const CallScope scope(*this);
  std::string out;
  std::size_t pos = 0;
  Field field;
  for (std::size_t open; (open = text.find('%', pos)) != std::string_view::npos;) {
    out.append(text, pos, open - pos);
    if (open + 1 < text.size() && text[open + 1] == '%') {
      out += '%';
      pos = open + 2;
      continue;
    }
    if (!parsePercentField(text, open, field))
      throw FormatterSyntaxError("Invalid replacement field at index " + quotedRest(text, open));
    writeField(out, text, field, args, false);
    pos = field.end;
  }
  out.append(text, pos);
  return out;
}

// "{" [digits [^{}!:]*] ["!" identifier] [":" (text | "{" parameter "}")*] "}"
bool Formatter::parseBraceField(std::string_view text, std::size_t start, Field& field) const {
  // The callers reuse one Field for the whole text, so flags left by the previous field must be
  // cleared first.
  field = Field{};
  field.start = start;
  const std::size_t n = text.size();
  std::size_t i = start + 1;
  // A parameter has to start with a digit. "{name}" skips this block and fails at the closing
  // brace test below.
  if (i < n && isDigit(text[i])) {
    const std::size_t end = scanParameter(text, i, "{}!:");
    field.hasParameter = true;
    field.parameter = text.substr(i, end - i);
    i = end;
  }
  if (i < n && text[i] == '!') {
    const std::size_t end = scanIdentifier(text, i + 1);
    // A "!" without an identifier after it, as in "{!}" or "{!:x}", is malformed.
    if (end == i + 1) return false;
    field.hasConversion = true;
    field.conversion = text.substr(i + 1, end - i - 1);
    i = end;
  }
  if (i < n && text[i] == ':') {
    const std::size_t specStart = ++i;
    while (i < n && text[i] != '}') {
      if (text[i] != '{') {
        ++i;
        continue;
      }
      // Nested fields need an explicit index and take no conversion or format of their own. In
      // "{0:{1}}" the scan starts at index 4, finds "}" at 5 and goes on at 6, where the outer
      // brace ends the field with "{1}" as its format.
      if (i + 1 >= n || !isDigit(text[i + 1])) return false;
      i = scanParameter(text, i + 1, "{}!:");
      if (i >= n || text[i] != '}') return false;
      field.nested = true;
      ++i;
    }
    field.formatSpec = text.substr(specStart, i - specStart);
  }
  // Also catches a field that runs into the end of the text, such as "{0".
  if (i >= n || text[i] != '}') return false;
  field.end = i + 1;
  return true;
}

// "%" [digits [^%$!]* "$"] [identifier "!"] [^%$! and type letters]* typeLetter
bool Formatter::parsePercentField(std::string_view text, std::size_t start, Field& field) const {
  field = Field{};
  field.start = start;
  const std::size_t n = text.size();
  std::size_t i = start + 1;
  if (i < n && isDigit(text[i])) {
    const std::size_t end = scanParameter(text, i, "%$!");
    // Digits count as a parameter only when "$" follows. Otherwise i stays put and they are read
    // again as part of the format, like the 5 in "%5.2f".
    if (end < n && text[end] == '$') {
      field.hasParameter = true;
      field.parameter = text.substr(i, end - i);
      i = end + 1;
    }
  }
  // Neither a parameter nor a conversion can be read as part of the format formatSpec (it
  // excludes "$" and "!"), so the first reading that fits is the only one.
  const std::size_t idEnd = scanIdentifier(text, i);
  // Without the "!" the identifier is left for the format: the "x" of "%x" is a type letter, while
  // "%u!s" names the conversion "u".
  if (idEnd > i && idEnd < n && text[idEnd] == '!') {
    field.hasConversion = true;
    field.conversion = text.substr(i, idEnd - i);
    i = idEnd + 1;
  }
  std::size_t j = i;
  while (j < n && !isOneOf(text[j], "%$!") && !isOneOf(text[j], TYPE_LETTERS)) ++j;
  // The type letter is required and belongs to formatSpec, so "%5.2f" yields "5.2f" and a "%" at
  // the end of the text fails.
  if (j >= n || !isOneOf(text[j], TYPE_LETTERS)) return false;
  field.formatSpec = text.substr(i, j + 1 - i);
  field.end = j + 1;
  return true;
}

void Formatter::writeField(std::string& out, std::string_view text, const Field& field,
                           std::span<const FormatValue> args, bool braces) {
  // Declared at function level because formatSpec may become a view into it and is still read by
  // appendValue at the end.
  std::string nestedSpec;
  std::string_view formatSpec = field.formatSpec;
  if (field.nested) {
    // Nested fields are explicit by syntax, so the outer field must name its parameter too:
    // "{:{1}}" fails at the second recordMode call.
    recordMode(true);
    nestedSpec = substituteNested(field.formatSpec, args);
    formatSpec = nestedSpec;
  }
  recordMode(field.hasParameter);
  std::optional<FormatValue> value;
  if (field.hasParameter)
    value = resolveParameter(field.parameter, args);
  else if (autoIndex_ < args.size())
    value = args[autoIndex_++];
  // Covers an index out of range, too few arguments and a null argument, so conversions and
  // appendValue receive a value that is not null.
  if (!value || value->isNull())
    throw FormatterArgumentError("Missing value for replacement field at index " +
                                 quotedRest(text, field.start));
  if (field.hasConversion) *value = convert(field.conversion, *value);
  appendValue(out, formatSpec, *value, braces);
}

std::string Formatter::substituteNested(std::string_view formatSpec,
                                        std::span<const FormatValue> args) const {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t open; (open = formatSpec.find('{', pos)) != std::string_view::npos;) {
    // parseBraceField has already checked that each nested "{" has its "}", so the search
    // succeeds.
    const std::size_t close = formatSpec.find('}', open);
    out.append(formatSpec, pos, open - pos);
    const std::string_view parameter = formatSpec.substr(open + 1, close - open - 1);
    const std::optional<FormatValue> value = resolveParameter(parameter, args);
    if (!value)
      throw FormatterArgumentError("Missing value for nested replacement field: \"{" +
                                   std::string(parameter) + "}\".");
    // The search goes on in formatSpec rather than in `out`, so braces inside an inserted value
    // are not taken for fields.
    value->appendTo(out);
    pos = close + 1;
  }
  out.append(formatSpec, pos);
  return out;
}

// The flags stay set until the call ends, so a clash is found at whichever field first departs
// from the mode used before it.
void Formatter::recordMode(bool explicitParameter) {
  (explicitParameter ? explicitSeen_ : automaticSeen_) = true;
  if (explicitSeen_ && automaticSeen_)
    throw FormatterSyntaxError(
        "Parameter must be either specified for all replacement fields, or omitted for all replacement "
        "fields.");
}

// Leading digits index the arguments; the rest is a chain of ".name" and "[digits]" steps.
// Characters between steps that form no step are passed over, but the last step must end
// the parameter, with a value in hand. Nothing at the index gives no value at all.
std::optional<FormatValue> Formatter::resolveParameter(std::string_view parameter,
                                                       std::span<const FormatValue> args) const {
  std::size_t i = 0;
  const std::size_t index = readIndex(parameter, i);
  if (index >= args.size() || args[index].isNull()) return std::nullopt;
  FormatValue value = args[index];
  const std::size_t n = parameter.size();
  // For "0[1].name", i starts at 1, "[1]" moves it to 4 and ".name" moves it to 9, the end.
  while (i < n && !value.isNull()) {
    std::size_t k = i;
    bool stepped = false;
    for (; k < n && !stepped; ++k) {
      if (parameter[k] == '.' && k + 1 < n && isNameChar(parameter[k + 1])) {
        std::size_t end = k + 1;
        while (end < n && isNameChar(parameter[end])) ++end;
        value = value.property(parameter.substr(k + 1, end - k - 1));
        i = end;
        stepped = true;
      } else if (parameter[k] == '[' && k + 1 < n && isDigit(parameter[k + 1])) {
        std::size_t end = k + 1;
        const std::size_t element = readIndex(parameter, end);
        // An index without its "]" forms no step; the scan moves on, and "0[1" ends up refused
        // below.
        if (end < n && parameter[end] == ']') {
          value = value.element(element);
          i = end + 1;
          stepped = true;
        }
      }
    }
    if (!stepped) break;
  }
  // A step that leads to null is refused here as an invalid parameter, even if it is the last one,
  // while a null argument at the index itself is reported by the caller as missing.
  if (i < n || value.isNull())
    throw FormatterSyntaxError("Invalid parameter: \"" + std::string(parameter) + "\".");
  return value;
}

FormatValue Formatter::convert(std::string_view id, const FormatValue& value) const {
  // The map compares with std::less<>, so the view is looked up without building a string.
  const auto it = conversions_.find(id);
  if (it == conversions_.end())
    throw FormatterSyntaxError("Unknown conversion: \"" + std::string(id) + "\".");
  FormatValue result = it->second(value);
  // A conversion signals failure by returning a null value, which becomes an error quoting the
  // input.
  if (result.isNull())
    throw FormatterArgumentError("Invalid argument \"" + value.toString() + "\" for conversion: \"" +
                                 std::string(id) + "\".");
  return result;
}

// try_emplace leaves an existing entry alone; to replace a conversion, remove it first.
void Formatter::addConversion(const std::string& id, Conversion conversion) {
  conversions_.try_emplace(id, std::move(conversion));
}

bool Formatter::hasConversion(std::string_view id) const {
  return conversions_.find(id) != conversions_.end();
}

void Formatter::removeConversion(std::string_view id) {
  const auto it = conversions_.find(id);
  // An unknown identifier is ignored. Erasing goes through the iterator because map::erase accepts
  // a string_view key only from C++23 on.
  if (it != conversions_.end()) conversions_.erase(it);
}

void Formatter::addHandler(Handler handler) {
  // Null pointers are dropped here, so the list holds callable handlers.
  if (handler != nullptr && !hasHandler(handler)) handlers_.push_back(handler);
}

bool Formatter::hasHandler(Handler handler) const {
  // Comparing works because a Handler is a plain function pointer; two std::function objects could
  // not be compared.
  return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void Formatter::removeHandler(Handler handler) {
  std::erase(handlers_, handler);
}

}  // namespace abacor
