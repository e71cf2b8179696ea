#include "calculator/display/ErrorMessageShaper.h"

#include <array>
#include <optional>

namespace abacor {

namespace {

constexpr std::size_t NONE = std::string_view::npos;

// A match of one step at a place of the message: where it ends and what takes its place.
struct Match {
  std::size_t end;
  std::string replacement;
};

// The end of the quoted name ("…", no quote inside) that starts at `at`, or NONE.
std::size_t quotedEnd(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '"') return NONE;
  std::size_t close = text.find('"', at + 1);
  return close == NONE ? NONE : close + 1;
}

// "Unexpected"/"Mismatched" + " left"/" right" → the first word alone.
std::optional<Match> sideAt(std::string_view text, std::size_t at) {
  for (std::string_view word : {"Unexpected", "Mismatched"}) {
    if (text.substr(at, word.size()) != word) continue;
    for (std::string_view side : {" left", " right"}) {
      if (text.substr(at + word.size(), side.size()) == side)
        return Match{at + word.size() + side.size(), std::string(word)};
    }
  }
  return std::nullopt;
}

// "for function "/"for operator " + "name" + " " → nothing.
std::optional<Match> concernedAt(std::string_view text, std::size_t at) {
  for (std::string_view words : {"for function ", "for operator "}) {
    if (text.substr(at, words.size()) != words) continue;
    std::size_t end = quotedEnd(text, at + words.size());
    if (end != NONE && end < text.size() && text[end] == ' ') return Match{end + 1, ""};
  }
  return std::nullopt;
}

// "target"/"source" + " for assignment operator " + "name" → "assignment target"/"… source".
std::optional<Match> assignmentAt(std::string_view text, std::size_t at) {
  constexpr std::string_view OPERATOR = " for assignment operator ";
  for (std::string_view part : {"target", "source"}) {
    if (text.substr(at, part.size()) != part || text.substr(at + part.size(), OPERATOR.size()) != OPERATOR)
      continue;
    std::size_t end = quotedEnd(text, at + part.size() + OPERATOR.size());
    if (end != NONE) return Match{end, "assignment " + std::string(part)};
  }
  return std::nullopt;
}

// "Function " + "name" → "Function".
std::optional<Match> functionAt(std::string_view text, std::size_t at) {
  constexpr std::string_view FUNCTION = "Function ";
  if (text.substr(at, FUNCTION.size()) != FUNCTION) return std::nullopt;
  std::size_t end = quotedEnd(text, at + FUNCTION.size());
  if (end == NONE) return std::nullopt;
  return Match{end, "Function"};
}

// Replaces the leftmost match of the step, if any.
void replaceFirst(std::string& text, std::optional<Match> (*step)(std::string_view, std::size_t)) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (std::optional<Match> match = step(text, at)) {
      text.replace(at, match->end - at, match->replacement);
      return;
    }
  }
}

}  // namespace

// Plain string steps rather than regular expressions: std::regex and the locale code it pulls
// in were 48 KB of the WebAssembly core (18 KB of the web app's first download), and the first
// callout compiled every pattern.
std::string ErrorMessageShaper::shape(std::string_view message) {
  std::string text(message);
  for (auto step : {sideAt, concernedAt, assignmentAt, functionAt}) replaceFirst(text, step);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace abacor
