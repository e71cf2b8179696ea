#include "calculator/display/ErrorMessageShaper.h"

#include <regex>

namespace abacor {

namespace {

struct ShapeRule {
  std::regex pattern;
  const char* replacement;
};

const ShapeRule* rules(std::size_t& count) {
  // Built once; the callout is shown rarely, so a regular expression per step is cheap enough
  // and keeps every rule readable as written above.
  static const ShapeRule RULES[] = {
      {std::regex("(Unexpected|Mismatched) (left|right)"), "$1"},
      {std::regex("for (function|operator) \"[^\"]*\" "), ""},
      {std::regex("(target|source) for assignment operator \"[^\"]*\""), "assignment $1"},
      {std::regex("Function \"[^\"]*\""), "Function"},
      {std::regex("\\.$"), ""},
  };
  count = std::size(RULES);
  return RULES;
}

}  // namespace

std::string ErrorMessageShaper::shape(std::string_view message) {
  std::string text(message);
  std::size_t count = 0;
  const ShapeRule* list = rules(count);
  for (std::size_t i = 0; i < count; ++i) {
    text = std::regex_replace(text, list[i].pattern, list[i].replacement,
                              std::regex_constants::format_first_only);
  }
  return text;
}

}  // namespace abacor
