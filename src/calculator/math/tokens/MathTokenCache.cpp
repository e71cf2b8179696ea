/*
 * Hands out one shared token for each combination of kind, class and text, building it on the
 * first request. The getters check the arguments that are restricted, form the key text and call
 * lookup, which searches the map and inserts on a miss. The class in the key keeps the
 * static_casts valid, because each class is used by a single getter that builds the matching token
 * type. The map owns the tokens; callers get pointers that hold as long as the cache does.
 */
#include "calculator/math/tokens/MathTokenCache.h"

#include <initializer_list>

#include "utils/Errors.h"

namespace abacor {

namespace {

// Covers the kinds that the checkKind calls below allow; a kind newly allowed there needs a case
// here, or the message calls it UNKNOWN.
const char* kindConstantName(int type) {
  switch (type) {
    case MathToken::VARIABLE:
      return "VARIABLE";
    case MathToken::CONSTANT:
      return "CONSTANT";
    case MathToken::OPERATOR:
      return "OPERATOR";
    case MathToken::FUN_JUXTA:
      return "FUN_JUXTA";
    case MathToken::FUN_PAREN:
      return "FUN_PAREN";
    case MathToken::BLANK:
      return "BLANK";
    case MathToken::ERROR:
      return "ERROR";
    default:
      return "UNKNOWN";
  }
}

// "The type argument (3) is outside the set {MathToken.BLANK, MathToken.ERROR}"
void checkKind(int type, std::initializer_list<int> allowed) {
  for (int kind : allowed)
    if (kind == type) return;
  // The text is built after the search has failed, so an accepted kind costs no string.
  std::string message = "The type argument (" + std::to_string(type) + ") is outside the set {";
  bool first = true;
  for (int kind : allowed) {
    if (!first) message += ", ";
    first = false;
    message += "MathToken.";
    message += kindConstantName(kind);
  }
  throw RangeError(message + "}");
}

constexpr std::string_view NUMBER_CHARS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "e"};

void checkNumberChar(std::string_view value) {
  // The whole value is compared, so "12", an empty text and "E" are all refused.
  for (std::string_view ch : NUMBER_CHARS)
    if (ch == value) return;
  std::string message = "The value argument (" + std::string(value) + ") is outside the set {";
  for (std::size_t i = 0; i < std::size(NUMBER_CHARS); ++i) {
    if (i > 0) message += ", ";
    message += NUMBER_CHARS[i];
  }
  throw RangeError(message + "}");
}

}  // namespace

MathTokenCache& MathTokenCache::instance() {
  // Built on the first call; the language makes this initialization happen once even if several
  // threads arrive together.
  static MathTokenCache cache;
  return cache;
}

template <class Make>
const MathToken* MathTokenCache::lookup(int type, MathTokenClass cls, std::string_view text, Make&& make) {
  // Searching with a view allocates no string on a hit; a miss copies the text into the key, so
  // the caller's view may be short-lived. If make() throws, nothing is inserted. Each token sits
  // behind its own pointer, so addresses already handed out stay valid as the map grows.
  auto it = tokens_.find(KeyView(type, cls, text));
  if (it == tokens_.end()) it = tokens_.emplace(Key(type, cls, std::string(text)), make()).first;
  return it->second.get();
}

const MathToken* MathTokenCache::getMathToken(int type) {
  // The PLAIN class keeps this entry apart from, say, a BLANK meta token with an empty text, which
  // has the same kind and text.
  return lookup(type, MathTokenClass::PLAIN, {}, [&] { return std::make_unique<MathToken>(type); });
}

const ValueToken* MathTokenCache::getValueToken(const MathValue& value) {
  // The text form decides identity: values that print alike share the token built for the first of
  // them.
  std::string text = mathValueToString(value);
  return static_cast<const ValueToken*>(lookup(MathToken::VALUE, MathTokenClass::VALUE, text,
                                               [&] { return std::make_unique<ValueToken>(value); }));
}

const NumberCharToken* MathTokenCache::getNumberCharToken(std::string_view value) {
  checkNumberChar(value);
  return static_cast<const NumberCharToken*>(
      lookup(MathToken::NUMBER_CHAR, MathTokenClass::NUMBER_CHAR, value,
             [&] { return std::make_unique<NumberCharToken>(value); }));
}

const IdentifierToken* MathTokenCache::getIdentifierToken(int type, std::string_view name) {
  checkKind(type, {MathToken::VARIABLE, MathToken::CONSTANT});
  return static_cast<const IdentifierToken*>(lookup(
      type, MathTokenClass::IDENTIFIER, name, [&] { return std::make_unique<IdentifierToken>(type, name); }));
}

const OperatorToken* MathTokenCache::getOperatorToken(int type, std::string_view op) {
  checkKind(type, {MathToken::OPERATOR, MathToken::FUN_JUXTA, MathToken::FUN_PAREN});
  return static_cast<const OperatorToken*>(
      lookup(type, MathTokenClass::OPERATOR, op, [&] { return std::make_unique<OperatorToken>(type, op); }));
}

const OpAssignToken* MathTokenCache::getOpAssignToken(std::string_view op, std::string_view varName) {
  // The unit separator cannot occur in a symbol, so symbol and target stay apart in the key.
  std::string key(op);
  // Appended even without a target: "=" alone gives "=" and the separator, while "=" with "M"
  // gives the same followed by "M".
  key += '\x1f';
  key += varName;
  return static_cast<const OpAssignToken*>(lookup(MathToken::OP_ASSIGN, MathTokenClass::OP_ASSIGN, key, [&] {
    return std::make_unique<OpAssignToken>(op, varName);
  }));
}

const MetaToken* MathTokenCache::getMetaToken(int type, std::string_view value) {
  checkKind(type, {MathToken::BLANK, MathToken::ERROR});
  return static_cast<const MetaToken*>(
      lookup(type, MathTokenClass::META, value, [&] { return std::make_unique<MetaToken>(type, value); }));
}

}  // namespace abacor
