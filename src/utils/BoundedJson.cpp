#include "utils/BoundedJson.h"

#include <string>

#include "utils/Errors.h"

namespace abacor {

namespace {

using json = nlohmann::json;

// Builds the value as the library's own reader does, but stops before a level beyond the
// limit is entered: returning false from a SAX event ends the read at once, so neither the
// reader nor the value ever goes deeper.
class DepthLimitedBuilder {
 public:
  explicit DepthLimitedBuilder(json& result) : dom_(result, true) {}

  bool tooDeep() const { return tooDeep_; }

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(json::string_t& value) { return dom_.string(value); }
  bool binary(json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
  bool key(json::string_t& value) { return dom_.key(value); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return dom_.parse_error(position, token, error);
  }

 private:
  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int depth_ = 0;
  bool tooDeep_ = false;

  bool enter() {
    if (depth_ == BoundedJson::MAX_DEPTH) {
      tooDeep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
};

template <class Input>
json read(Input&& input, json::input_format_t format, const char* what) {
  json result;
  DepthLimitedBuilder builder(result);
  bool complete = json::sax_parse(std::forward<Input>(input), &builder, format, true);
  if (builder.tooDeep())
    throw Error(std::string("The ") + what + " nests deeper than " + std::to_string(BoundedJson::MAX_DEPTH) +
                " levels.");
  // The builder raises the reader's own errors; an incomplete read without one is refused
  // all the same.
  if (!complete) throw Error(std::string("The ") + what + " is incomplete.");
  return result;
}

}  // namespace

json BoundedJson::parse(std::string_view text) {
  return read(text, json::input_format_t::json, "JSON text");
}

json BoundedJson::fromCbor(std::span<const std::uint8_t> bytes) {
  return read(bytes, json::input_format_t::cbor, "CBOR data");
}

}  // namespace abacor
