// The JavaScript module abacor-core.js: the web session and the view helpers through embind.
// Answers travel as JSON text; the layer in abacor-api.js (appended to the module) turns them
// into objects and adds the subscriptions, the keyboard map and the defaults of the options.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "app/AppConst.h"
#include "calculator/display/ErrorMessageShaper.h"
#include "calculator/display/FormulaEditorGeometry.h"
#include "io/EmbeddedResources.h"
#include "io/StorageError.h"
#include "wasm/WebJson.h"
#include "wasm/WebScreen.h"
#include "wasm/WebSession.h"

namespace abacor {

namespace {

using emscripten::val;

// The page's functions, as the JavaScript layer wraps them: storage calls give back
// {value} or {error}, so a failure of the page's store (a full quota) arrives here as a text.
class JsHost final : public WebHost {
 public:
  explicit JsHost(val functions) : functions_(std::move(functions)) {}

  // A null or undefined value means the key is absent; an empty text is a stored value and is
  // returned as such.
  std::optional<std::string> getItem(const std::string& key) override {
    val answer = checked(functions_.call<val>("getItem", key));
    val value = answer["value"];
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    return value.as<std::string>();
  }
  void setItem(const std::string& key, const std::string& text) override {
    // The answer holds nothing to return, but it still has to go through checked, or a failed
    // write would pass unnoticed.
    checked(functions_.call<val>("setItem", key, text));
  }
  void removeItem(const std::string& key) override { checked(functions_.call<val>("removeItem", key)); }
  // The clock, the random source and the log are called directly: their results are plain values
  // without the {value} or {error} wrapping, so checked must not be applied to them.
  double now() override { return functions_.call<double>("now"); }
  double random() override { return functions_.call<double>("random"); }
  void log(const std::string& line) override { functions_.call<void>("log", line); }

 private:
  val functions_;

  // Turns an error reported by the page into a C++ exception. Both undefined and null count as
  // success, so the wrapper may omit the field or clear it; anything else is read as the text of
  // the StorageError. A good answer is handed back so that getItem can go on to read its value.
  static val checked(val answer) {
    val error = answer["error"];
    if (!error.isUndefined() && !error.isNull()) throw StorageError(error.as<std::string>());
    return answer;
  }
};

// Adapts WebSession to types embind can pass: numbers, booleans and texts go through as they are,
// while structured answers are flattened with dump() and must be parsed on the JavaScript side. It
// keeps no state besides the session, so each call acts on what the earlier ones left.
class JsSession {
 public:
  // The host is created here around the page's functions and given to the session as a shared
  // pointer, so each session has a host of its own.
  explicit JsSession(val functions) : session_(std::make_shared<JsHost>(std::move(functions))) {}

  bool start() { return session_.start(); }
  bool press(const std::string& id) { return session_.press(id); }
  std::string longPress(const std::string& id) { return session_.longPress(id).dump(); }
  // Already a text in the session, so it is passed on without dump(); encoding it again would add
  // quotes and escapes.
  std::string setDigits(int digits) { return session_.setDigits(digits); }
  bool keyDown(int code) { return session_.keyDown(code); }
  std::string paste(const std::string& text) { return session_.paste(text).dump(); }
  std::string typeLine(const std::string& line) { return session_.typeLine(line).dump(); }
  void moveCaret(int index) { session_.moveCaret(index); }
  void closeReleaseNotes() { session_.closeReleaseNotes(); }
  void reloadSettings() { session_.reloadSettings(); }
  void save() { session_.save(); }
  std::string snapshot() const { return session_.snapshot().dump(); }

 private:
  WebSession session_;
};

// Like resourceNames and splitResult below, gives compact JSON text that the caller has to parse.
std::string keyTable() {
  return WebJson::keyTable().dump();
}
std::string resourceNames() {
  return WebJson::resourceNames().dump();
}
std::string splitResult(const std::string& text) {
  return WebJson::splitResult(text).dump();
}
// Gives the shaped message itself, not JSON, so the caller uses it without parsing; the same goes
// for version.
std::string shapeError(const std::string& message) {
  return ErrorMessageShaper::shape(message);
}
std::string version() {
  return AppConst::VERSION.toString();
}

// The bytes as a Uint8Array of their own (a view into the module's memory would move when
// the memory grows), or null.
val resource(const std::string& name) {
  std::optional<std::string_view> bytes = EmbeddedResources::get(name);
  // Null is kept for an unknown name; a resource that exists but has no bytes gives an empty
  // array.
  if (!bytes) return val::null();
  // The view is only a window onto the module's memory, so it is copied by the Uint8Array
  // constructor straight away and never leaves this function. The cast makes its elements
  // unsigned, 0 to 255.
  val view(
      emscripten::typed_memory_view(bytes->size(), reinterpret_cast<const unsigned char*>(bytes->data())));
  return val::global("Uint8Array").new_(view);
}

std::string columnPaddings(int width, int characterWidth) {
  const FormulaEditorGeometry::Paddings p = FormulaEditorGeometry::columnPaddings(width, characterWidth);
  return nlohmann::json{{"left", p.left}, {"right", p.right}}.dump();
}

// Null means there is no target. A target of 0 is a valid position and comes back as the number 0,
// so the caller has to compare with null rather than test for a truthy value.
val scrollTarget(double x, double w, double scroll, double width, int characterWidth, double maxScroll) {
  std::optional<double> target =
      FormulaEditorGeometry::scrollTarget(x, w, scroll, width, characterWidth, maxScroll);
  return target ? val(*target) : val::null();
}

std::string screenScale(double width, double height) {
  const WebScreen screen = WebScreen::of(width, height);
  return nlohmann::json{{"tablet", screen.tablet},
                        {"density", screen.density},
                        {"windowScale", screen.windowScale},
                        {"scale", screen.scale}}
      .dump();
}

// Takes no arguments and reads only named constants of the geometry class, so the caller can ask
// once and keep the answer.
std::string scrolling() {
  using Geometry = FormulaEditorGeometry;
  return nlohmann::json{{"dragThreshold", Geometry::DRAG_THRESHOLD},
                        {"decelerationRate", Geometry::DECELERATION_RATE},
                        {"minThrowVelocity", Geometry::MIN_THROW_VELOCITY},
                        {"maxThrowVelocity", Geometry::MAX_THROW_VELOCITY}}
      .dump();
}

}  // namespace

// The quoted names are what JavaScript sees: a C++ method can be renamed freely as long as its
// text here stays, while changing a text breaks the callers. A CoreSession made from JavaScript
// lives in the module's memory and is not reliably freed by garbage collection, so its owner calls
// delete() on it when done.
EMSCRIPTEN_BINDINGS(abacor) {
  emscripten::class_<JsSession>("CoreSession")
      .constructor<val>()
      .function("start", &JsSession::start)
      .function("press", &JsSession::press)
      .function("longPress", &JsSession::longPress)
      .function("setDigits", &JsSession::setDigits)
      .function("keyDown", &JsSession::keyDown)
      .function("paste", &JsSession::paste)
      .function("typeLine", &JsSession::typeLine)
      .function("moveCaret", &JsSession::moveCaret)
      .function("closeReleaseNotes", &JsSession::closeReleaseNotes)
      .function("reloadSettings", &JsSession::reloadSettings)
      .function("save", &JsSession::save)
      .function("snapshot", &JsSession::snapshot);
  emscripten::function("coreKeyTable", &keyTable);
  emscripten::function("coreResourceNames", &resourceNames);
  emscripten::function("coreResource", &resource);
  emscripten::function("coreSplitResult", &splitResult);
  emscripten::function("coreShapeError", &shapeError);
  emscripten::function("coreVersion", &version);
  emscripten::function("coreColumnPaddings", &columnPaddings);
  // Bound without a wrapper, as is coreSnapToColumn below, so a change to the parameters or result
  // of the geometry function changes the JavaScript interface directly.
  emscripten::function("coreTapCaretIndex", &FormulaEditorGeometry::tapCaretIndex);
  emscripten::function("coreScrollTarget", &scrollTarget);
  emscripten::function("coreSnapToColumn", &FormulaEditorGeometry::snapToColumn);
  emscripten::function("coreScreenScale", &screenScale);
  emscripten::function("coreScrolling", &scrolling);
}

}  // namespace abacor
