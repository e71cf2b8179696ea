#include "calculator/session/KeyLine.h"

#include "calculator/keypad/UsKeyboard.h"

namespace abacor {

int KeyLine::codeOfChar(char c) {
  return UsKeyboard::codeOfChar(c).value_or(0);
}

int KeyLine::codeOfChord(std::string_view chord) {
  return UsKeyboard::parseChord(chord).value_or(0);
}

int KeyLine::chordAt(std::string_view line, std::size_t start, std::size_t& end) {
  // The chord ends at the first ">" after at least one character, so "<>>" is the key ">".
  end = line.find('>', start + 2);
  if (end == std::string_view::npos) {
    end = line.size();
    return 0;
  }
  std::string_view chord = line.substr(start + 1, end - start - 1);
  // A chord whose key is ">" ends at the second ">": "<Ctrl+>>".
  if (!chord.empty() && chord.back() == '+' && end + 1 < line.size() && line[end + 1] == '>') {
    chord = line.substr(start + 1, end - start);
    ++end;
  }
  return codeOfChord(chord);
}

KeyLine KeyLine::parse(std::string_view line) {
  KeyLine out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '<') {
      if (int code = codeOfChar(line[i])) out.codes.push_back(code);
      continue;
    }
    std::size_t end = 0;
    int code = chordAt(line, i, end);
    if (code == 0) {
      out.codes.clear();
      out.unknownChord = std::string(line.substr(i, end - i + 1));
      return out;
    }
    out.codes.push_back(code);
    i = end;
  }
  return out;
}

}  // namespace abacor
