#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// What the "session" slot keeps of a run, so that the calculator comes back as it was left:
// memory, answer and user variables, the most recent history items, angle unit, display
// format with the digit counts of every format, and insert mode. Format 1:
//
//   {"formatVersion": 1,
//    "memory": {"kind": "real", "value": 7}, "answer": {"kind": "complex", "re": 1, "im": -2},
//    "variables": {"A": {"kind": "real", "value": 0}, …},
//    "angleUnit": "RADIAN", "displayFormat": "SCIENTIFIC",
//    "digits": {"NORMAL_1": 3, "FIXED": 3, "SCIENTIFIC": 7, "ENGINEERING": 4}, "insertMode": true,
//    "history": [{"tokens": [{"kind": "number-char", "text": "1"}, {"kind": "operator", "text": "÷"}, …],
//                 "result": {"value": {"kind": "real", "value": 0.333…}}}, …]}
//
// A token is kept by its identity in the token cache (kind name, value text, target
// variable, the syntax flags), never as display text, so a formula reads back token for
// token. A result holds a value or the error fields (type, message, token index). Reals are
// written with 17 significant digits, so they read back bit for bit.
//
// fromText reads as far as it can: a record of a newer format is read for the fields this
// format knows; a field of the wrong type keeps its default and is named in `problems`; a
// history item that does not read at all is dropped (its reason in `problems`). Text that is
// not a JSON object, or nests deeper than BoundedJson allows, gives no record.
struct SessionRecord {
  static constexpr std::int32_t FORMAT_VERSION = 1;
  // The history items kept: the most recent ones.
  static constexpr std::size_t MAX_HISTORY_ITEMS = 200;

  struct Value {
    enum class Kind { REAL, COMPLEX, BOOLEAN };
    Kind kind = Kind::REAL;
    double re = 0;
    double im = 0;
    bool operator==(const Value& other) const;
  };

  struct Token {
    std::string kind;            // the kind's long name, "number-char", "function-juxta", …
    std::string text;            // the value text, name, operator or meta text ("" for brackets)
    std::string target;          // the target variable of an assignment ("" for none)
    std::optional<Value> value;  // the value of a value token
    std::uint32_t flags = 0;
    bool operator==(const Token&) const = default;
  };

  struct Result {
    std::optional<Value> value;  // with no error
    int errorType = 0;
    std::string errorMessage;
    int errorIndex = -1;
    bool operator==(const Result&) const = default;
  };

  struct HistoryItem {
    std::vector<Token> tokens;
    std::optional<Result> result;
    bool operator==(const HistoryItem&) const = default;
  };

  std::int32_t formatVersion = FORMAT_VERSION;
  Value memory;
  Value answer;
  // Of the user variables A–F, X, Y; others are not kept.
  std::map<std::string, Value> variables;
  std::vector<HistoryItem> history;
  std::string angleUnit;      // "" keeps the current one
  std::string displayFormat;  // "" keeps the current one
  std::map<std::string, unsigned> digits;
  std::optional<bool> insertMode;

  // What did not read, one line each, for the log.
  std::vector<std::string> problems;

  bool operator==(const SessionRecord& other) const;

  // Compact JSON of format FORMAT_VERSION (200 items stay small and quick to write).
  std::string toText() const;
  static std::optional<SessionRecord> fromText(std::string_view text);
};

}  // namespace abacor
