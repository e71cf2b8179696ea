/*
 * Turns a session record into compact JSON text and back. Writing runs from toText down through
 * itemJSON, tokenJSON and resultJSON to valueJSON, and a mirrored set of readers takes the same
 * shapes apart. The small readers return none for a shape that does not fit, and their callers
 * decide what that costs: a token, a whole history item or one variable. Notes about the loss
 * gather in the record's problems, so only text that does not parse, or is no object, gives no
 * record at all.
 */
#include "calculator/data/session/SessionRecord.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "utils/BoundedJson.h"

namespace abacor {

namespace {

using json = nlohmann::json;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// JSON has no NaN or infinities: they are written as null and read back as NaN.
json realJSON(double x) {
  return std::isfinite(x) ? json(x) : json(nullptr);
}

// None means the wrong type, while a JSON null is a good reading and gives NaN. Integers are
// accepted too, so 7 reads as 7.0.
std::optional<double> readReal(const json& j) {
  if (j.is_null()) return NOT_A_NUMBER;
  if (j.is_number()) return j.get<double>();
  return std::nullopt;
}

// A boolean is held in re, where anything but 0 is true. The im part is written for COMPLEX alone,
// so it is lost for the other kinds.
json valueJSON(const SessionRecord::Value& v) {
  using K = SessionRecord::Value::Kind;
  switch (v.kind) {
    case K::COMPLEX:
      return {{"kind", "complex"}, {"re", realJSON(v.re)}, {"im", realJSON(v.im)}};
    case K::BOOLEAN:
      return {{"kind", "boolean"}, {"value", v.re != 0}};
    case K::REAL:
      break;
  }
  return {{"kind", "real"}, {"value", realJSON(v.re)}};
}

std::optional<SessionRecord::Value> readValue(const json& j) {
  using K = SessionRecord::Value::Kind;
  // On a const json, operator[] with a missing key is undefined behaviour, so each reader asks
  // contains first.
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) return std::nullopt;
  const std::string kind = j["kind"].get<std::string>();
  SessionRecord::Value v;
  if (kind == "real" && j.contains("value")) {
    std::optional<double> re = readReal(j["value"]);
    if (!re) return std::nullopt;
    v.re = *re;
    return v;
  }
  if (kind == "complex" && j.contains("re") && j.contains("im")) {
    std::optional<double> re = readReal(j["re"]);
    std::optional<double> im = readReal(j["im"]);
    if (!re || !im) return std::nullopt;
    v.kind = K::COMPLEX;
    v.re = *re;
    v.im = *im;
    return v;
  }
  // A true comes back as re = 1, whatever nonzero number stood there when it was written.
  if (kind == "boolean" && j.contains("value") && j["value"].is_boolean()) {
    v.kind = K::BOOLEAN;
    v.re = j["value"].get<bool>() ? 1 : 0;
    return v;
  }
  return std::nullopt;
}

// Empty texts, a missing value and zero flags are left out, and readToken fills in the same
// defaults. A token with nothing but a kind is therefore written as an object with one key.
json tokenJSON(const SessionRecord::Token& t) {
  // The double braces matter: nlohmann makes an object from a list of pairs that start with a
  // string.
  json j = {{"kind", t.kind}};
  if (!t.text.empty()) j["text"] = t.text;
  if (!t.target.empty()) j["target"] = t.target;
  if (t.value) j["value"] = valueJSON(*t.value);
  if (t.flags != 0) j["flags"] = t.flags;
  return j;
}

std::optional<SessionRecord::Token> readToken(const json& j) {
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) return std::nullopt;
  SessionRecord::Token t;
  t.kind = j["kind"].get<std::string>();
  // Returns false only for a key of the wrong type. A missing key is fine and leaves the text
  // empty, as tokenJSON omits empty texts.
  auto text = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
  };
  if (!text("text", t.text) || !text("target", t.target)) return std::nullopt;
  if (j.contains("value")) {
    t.value = readValue(j["value"]);
    // A value that is present but unreadable fails the whole token, so it cannot pass for a token
    // that never had one.
    if (!t.value) return std::nullopt;
  }
  if (j.contains("flags")) {
    if (!j["flags"].is_number_unsigned()) return std::nullopt;
    t.flags = j["flags"].get<std::uint32_t>();
  }
  return t;
}

// An errorType of 0 means no error. The value key is then written even when there is no value, as
// null, because readResult needs one of the two keys to accept the object.
json resultJSON(const SessionRecord::Result& r) {
  if (r.errorType == 0) return {{"value", r.value ? valueJSON(*r.value) : json(nullptr)}};
  return {{"errorType", r.errorType}, {"errorMessage", r.errorMessage}, {"errorIndex", r.errorIndex}};
}

std::optional<SessionRecord::Result> readResult(const json& j) {
  if (!j.is_object()) return std::nullopt;
  SessionRecord::Result r;
  if (j.contains("errorType")) {
    // An explicit 0 is refused: resultJSON writes this key only for a real error.
    if (!j["errorType"].is_number_integer() || j["errorType"].get<int>() == 0) return std::nullopt;
    r.errorType = j["errorType"].get<int>();
    // Message and index are optional: if missing or of the wrong type they keep their defaults, ""
    // and -1, and the error still counts.
    if (j.contains("errorMessage") && j["errorMessage"].is_string())
      r.errorMessage = j["errorMessage"].get<std::string>();
    if (j.contains("errorIndex") && j["errorIndex"].is_number_integer())
      r.errorIndex = j["errorIndex"].get<int>();
    return r;
  }
  if (!j.contains("value")) return std::nullopt;
  if (!j["value"].is_null()) {
    r.value = readValue(j["value"]);
    if (!r.value) return std::nullopt;
  }
  return r;
}

// An item without a result gets no result key, which differs from a result without a value,
// written as {"value": null}.
json itemJSON(const SessionRecord::HistoryItem& item) {
  json tokens = json::array();
  for (const auto& t : item.tokens) tokens.push_back(tokenJSON(t));
  json j = {{"tokens", std::move(tokens)}};
  if (item.result) j["result"] = resultJSON(*item.result);
  return j;
}

// Why the item does not read, or none when it does.
std::optional<std::string> readItem(const json& j, SessionRecord::HistoryItem& item) {
  // Here none means success, unlike in the other readers. On failure the item may already hold
  // some tokens, so the caller must throw it away.
  if (!j.is_object() || !j.contains("tokens") || !j["tokens"].is_array()) return "no token list";
  for (const json& t : j["tokens"]) {
    std::optional<SessionRecord::Token> token = readToken(t);
    if (!token) return "a token that does not read: " + t.dump();
    item.tokens.push_back(std::move(*token));
  }
  if (j.contains("result")) {
    item.result = readResult(j["result"]);
    if (!item.result) return "a result that does not read: " + j["result"].dump();
  }
  return std::nullopt;
}

// A missing memory or answer keeps the default, real 0, without a note. Each variable is read on
// its own, so a bad one costs only itself.
void readValues(const json& object, SessionRecord& record) {
  auto value = [&](const char* key, SessionRecord::Value& out) {
    if (!object.contains(key)) return;
    std::optional<SessionRecord::Value> v = readValue(object[key]);
    if (v)
      out = *v;
    else
      record.problems.push_back(std::string("\"") + key + "\" does not read: " + object[key].dump());
  };
  value("memory", record.memory);
  value("answer", record.answer);
  if (object.contains("variables") && object["variables"].is_object()) {
    for (const auto& [name, j] : object["variables"].items()) {
      std::optional<SessionRecord::Value> v = readValue(j);
      if (v)
        record.variables[name] = *v;
      else
        record.problems.push_back("variable " + name + " does not read: " + j.dump());
    }
  }
}

// What is not set here stays at "" or none, which stands for keeping the current mode.
void readModes(const json& object, SessionRecord& record) {
  auto text = [&](const char* key, std::string& out) {
    if (object.contains(key) && object[key].is_string()) out = object[key].get<std::string>();
  };
  text("angleUnit", record.angleUnit);
  text("displayFormat", record.displayFormat);
  if (object.contains("digits") && object["digits"].is_object()) {
    // Only unsigned numbers pass, so a count of -1 or 2.5 is not taken over.
    for (const auto& [name, j] : object["digits"].items())
      if (j.is_number_unsigned()) record.digits[name] = j.get<unsigned>();
  }
  if (object.contains("insertMode") && object["insertMode"].is_boolean())
    record.insertMode = object["insertMode"].get<bool>();
}

void readHistory(const json& object, SessionRecord& record) {
  if (!object.contains("history") || !object["history"].is_array()) return;
  const json& items = object["history"];
  // Only the most recent items are kept, also from a record that holds more.
  std::size_t first =
      items.size() > SessionRecord::MAX_HISTORY_ITEMS ? items.size() - SessionRecord::MAX_HISTORY_ITEMS : 0;
  // With 250 stored items, first is 50 and items 50 to 249 are read. The number in a note is the
  // position in the stored list, not in record.history.
  for (std::size_t i = first; i < items.size(); ++i) {
    SessionRecord::HistoryItem item;
    if (std::optional<std::string> why = readItem(items[i], item))
      record.problems.push_back("history item " + std::to_string(i) + " dropped: " + *why);
    else
      record.history.push_back(std::move(item));
  }
}

}  // namespace

// An infinite part is written as null and reads back as NaN, so such a value does not equal its
// own copy after a round trip.
bool SessionRecord::Value::operator==(const Value& other) const {
  // NaN parts compare equal here: a stored NaN reads back as NaN.
  auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  return kind == other.kind && same(re, other.re) && same(im, other.im);
}

// The problems are left out of the comparison: they describe a reading, not the session.
bool SessionRecord::operator==(const SessionRecord& other) const {
  return formatVersion == other.formatVersion && memory == other.memory && answer == other.answer &&
         variables == other.variables && history == other.history && angleUnit == other.angleUnit &&
         displayFormat == other.displayFormat && digits == other.digits && insertMode == other.insertMode;
}

// The version written is FORMAT_VERSION, not the record's own formatVersion, since the text is in
// that format whatever the record was read from. The history is written whole; readHistory applies
// the item limit.
std::string SessionRecord::toText() const {
  // Starting from an explicit object, and below from an explicit array, makes empty collections
  // come out as {} and [] instead of null.
  json variablesJSON = json::object();
  for (const auto& [name, v] : variables) variablesJSON[name] = valueJSON(v);
  json historyJSON = json::array();
  for (const auto& item : history) historyJSON.push_back(itemJSON(item));
  json j = {{"formatVersion", FORMAT_VERSION},   {"memory", valueJSON(memory)},
            {"answer", valueJSON(answer)},       {"variables", std::move(variablesJSON)},
            {"history", std::move(historyJSON)}, {"digits", digits}};
  if (!angleUnit.empty()) j["angleUnit"] = angleUnit;
  if (!displayFormat.empty()) j["displayFormat"] = displayFormat;
  if (insertMode) j["insertMode"] = *insertMode;
  // Invalid UTF-8 in a message is replaced rather than failing the whole save.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<SessionRecord> SessionRecord::fromText(std::string_view text) {
  json object;
  try {
    object = BoundedJson::parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!object.is_object()) return std::nullopt;
  SessionRecord record;
  // Without a usable version the default stays, so the record is read as the current format.
  if (object.contains("formatVersion") && object["formatVersion"].is_number_integer())
    record.formatVersion = object["formatVersion"].get<std::int32_t>();
  else
    record.problems.push_back("no format version");
  // A newer version only adds a note, and reading goes on below with the known keys.
  if (record.formatVersion > FORMAT_VERSION)
    record.problems.push_back("format " + std::to_string(record.formatVersion) + " is newer than " +
                              std::to_string(FORMAT_VERSION) + ": read as far as it goes");
  readValues(object, record);
  readModes(object, record);
  readHistory(object, record);
  return record;
}

}  // namespace abacor
