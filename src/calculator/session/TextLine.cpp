/*
 * Splits a line at its chords in one pass, leaving the bracket rules to KeyLine::chordAt so that
 * both kinds of line agree on where a chord ends.
 */
#include "calculator/session/TextLine.h"

#include "calculator/session/KeyLine.h"

namespace abacor {

namespace {

// UTF-8 characters in the bytes: every byte but the continuation bytes starts one.
std::size_t charCount(std::string_view bytes) {
  std::size_t n = 0;
  for (char c : bytes) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

TextLine TextLine::parse(std::string_view line) {
  TextLine out;
  std::size_t textStart = 0;
  // Empty runs add no part, so a line of chords alone gives no text parts.
  auto addText = [&](std::size_t end) {
    if (end > textStart)
      out.parts.push_back(
          {std::string(line.substr(textStart, end - textStart)), 0, charCount(line.substr(0, textStart))});
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '<') continue;
    std::size_t end = 0;
    const int code = KeyLine::chordAt(line, i, end);
    if (code == 0) {
      out.parts.clear();
      out.unknownChord = std::string(line.substr(i, end - i + 1));
      return out;
    }
    // The text before a chord goes first to keep typing order: "1<F7>2" gives offsets 0, 1 and 5.
    addText(i);
    out.parts.push_back({{}, code, charCount(line.substr(0, i))});
    i = end;
    textStart = end + 1;
  }
  addText(line.size());
  return out;
}

}  // namespace abacor
