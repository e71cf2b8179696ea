/*
 * Builds the keys from the action table, sends their taps, long presses and key-downs to the
 * keypad state, and copies that state back onto them. initialize() must fill keys_ first, because
 * the later steps look keys up there by id. A state change then takes two paths: tooltips and
 * accessible names are rewritten at once, while labels, selection, enabling and the trigonometric
 * size style wait for draw(). Both paths compare with what was last written, so unchanged labels
 * are not set again.
 */
#include "calculator/ui/controls/Keypad.h"

#include <QKeyEvent>
#include <QWindow>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyActionWords.h"
#include "calculator/ui/popups/DigitsPopUp.h"
#include "kit/Button.h"
#include "kit/LinearLayout.h"
#include "kit/PopUpManager.h"
#include "kit/Radio.h"
#include "kit/ToggleButton.h"
#include "kit/ToggleGroup.h"

namespace abacor {

namespace {

// The keys whose label, selection or enabled state follow the keypad state.
constexpr std::string_view DYNAMIC_KEYS[] = {
    "funSin",
    "funCos",
    "funTan",
    "rdfNorm1",
    "rdfFix",
    "rdfSci",
    "rdfEng",
    "toggleInsertMode",
    "toggleInverseTrigMode",
    "toggleHyperbolicTrigMode",
    "moveCaretLeft",
    "moveCaretRight",
    "gotoHistoryPrev",
    "gotoHistoryNext",
};
constexpr std::string_view TRIG_KEYS[] = {"funSin", "funCos", "funTan"};

std::shared_ptr<kit::LinearLayout> column() {
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setHorizontalAlign(kit::HorizontalAlign::Justify);
  return layout;
}

// The length is passed because a string_view need not end in a null character.
QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// ownState_ stays null here. The caller's state must outlive the keypad, whose destructor still
// uses it.
Keypad::Keypad(KeypadState& state, QWidget* parent) : kit::LayoutGroup(parent), state_(state) {}

// state_ refers into ownState_, so ownState_ must stay declared before it in the class: members
// are initialized in declaration order.
Keypad::Keypad(const Model& model, ViewModel& viewModel, IKeypadController& controller, MathTokenCache& cache,
               QWidget* parent)
    : kit::LayoutGroup(parent),
      ownState_(std::make_unique<KeypadState>(model, viewModel, controller, cache)),
      state_(*ownState_) {}

Keypad::~Keypad() {
  // The state may live longer than the keypad, and the listener captures this, so it must be
  // removed here.
  state_.removeEventListener(changeListener_);
}

void Keypad::initialize() {
  setLayout(column());
  funKeypad_ = makeGrid(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_GRID);
  mainKeypad_ = makeGrid(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_GRID);
  // Must exist before the rows are built, since makeKey() puts the format keys into it.
  formatGroup_ = new kit::ToggleGroup(this);
  auto addRow = [this](kit::LayoutGroup* grid, const char* rowStyle, auto& labels) {
    auto* row = new kit::LayoutGroup(grid);
    row->addStyleName(QString::fromLatin1(rowStyle));
    auto layout = std::make_shared<kit::HorizontalLayout>();
    layout->setDistributeSizes(true);
    row->setLayout(layout);
    // The result of find() is dereferenced unchecked, so each id in the layouts needs an entry in
    // the action table.
    for (std::string_view id : labels) row->addChild(makeKey(*KeyActionTable::find(id)));
    grid->addChild(row);
  };
  for (const auto& row : KeyActionTable::funLayout())
    addRow(funKeypad_, KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_ROW, row);
  for (const auto& row : KeyActionTable::mainLayout())
    addRow(mainKeypad_, KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_ROW, row);
  addChild(funKeypad_);
  addChild(mainKeypad_);
  // at() throws for an id without a key, so a dynamic key must also stand in one of the two
  // layouts. The empty label makes the first updateKeys() set the real one.
  for (std::string_view id : DYNAMIC_KEYS) dynamicKeys_.push_back({id, keys_.at(id), std::string()});
  describeKeys();
  // Key-downs, tooltips and accessible names follow the state at once; the looks of the keys
  // in the next pass. Only the dynamic keys' labels follow the state, so only their words
  // can change with it.
  changeListener_ = state_.addEventListener(KeypadState::CHANGE, [this](const Event&) {
    for (const DynamicKey& k : dynamicKeys_) describeKey(k.actionId, k.key);
    invalidate(INVALIDATION_FLAG_DATA);
  });
}

void Keypad::setColorSchemeName(std::string name) {
  if (name == colorSchemeName_) return;
  colorSchemeName_ = std::move(name);
  // Only the colour-scheme key's words name the scheme.
  describedLabels_.erase(std::string_view("showSettings"));
  // The key's label is the same under each scheme, so without the erased entry describeKey() would
  // skip it; the other keys still return early. Before initialize() there are no keys, and the
  // stored name is used when they are first described.
  describeKeys();
}

// Tooltips and accessible names follow the label a key shows ("sinh" is "hyperbolic sine");
// a key is described again only when its label changed since.
void Keypad::describeKeys() {
  for (auto& [id, key] : keys_) describeKey(id, key);
}

void Keypad::describeKey(std::string_view id, kit::Button* key) {
  std::string label = state_.label(id);
  auto described = describedLabels_.find(id);
  if (described != describedLabels_.end() && described->second == label) return;
  key->setToolTip(QString::fromStdString(KeyActionWords::tooltip(id, label, colorSchemeName_)));
  key->setAccessibleName(QString::fromStdString(KeyActionWords::name(id, label, colorSchemeName_)));
  describedLabels_.insert_or_assign(id, std::move(label));
}

// The key states (DATA) change at every key; only the keys that look different repaint, and
// the grids are laid out again only when their size or styles changed.
void Keypad::draw() {
  // Before initialize() keys_ is empty, and the at() lookups in updateKeys() could throw.
  if (isInitialized() && isInvalid(INVALIDATION_FLAG_DATA)) updateKeys();
  // True when a flag other than DATA is set. A pass for key states alone therefore skips the base
  // class's layout.
  if (isInvalid(~unsigned{INVALIDATION_FLAG_DATA})) kit::LayoutGroup::draw();
}

kit::LayoutGroup* Keypad::makeGrid(const char* gridStyle) {
  auto* grid = new kit::LayoutGroup(this);
  grid->addStyleName(QString::fromLatin1(gridStyle));
  grid->setLayout(column());
  return grid;
}

kit::Button* Keypad::makeKey(const KeyAction& action) {
  const std::string_view id = action.id;
  const QString label = qt(action.label);
  kit::Button* key = nullptr;
  switch (action.kind) {
    case KeyKind::FORMAT: {
      auto* radio = new kit::Radio(label);
      radio->setToggle(false);  // the state selects it
      radio->setToggleGroup(formatGroup_);
      key = radio;
      break;
    }
    case KeyKind::TOGGLE: {
      auto* toggle = new kit::ToggleButton(label);
      // As with the format keys, a tap only reports to the state, and updateKeys() sets the
      // selection from it.
      toggle->setToggle(false);
      key = toggle;
      break;
    }
    case KeyKind::PUSH:
      key = new kit::Button(label);
      break;
  }
  for (std::string_view style : KeyActionTable::buttonStyleNames(action)) key->addStyleName(qt(style));
  key->setLongPressEnabled(KeyActionTable::hasLongPress(action));
  key->setObjectName(qt(id));
  connect(key, &kit::Button::triggered, this, [this, id] { state_.tap(id); });
  connect(key, &kit::Button::longPressed, this, [this, id, key] {
    // The open pop-up goes first: the long press may change the format it was opened for.
    if (digitsPopUp_) digitsPopUp_->close();
    if (std::optional<KeypadState::DigitsPopup> popup = state_.longPress(id)) openDigitsPopUp(key, *popup);
  });
  // The map holds a view of the id, not a copy, so the action's text must outlive the keypad. The
  // signal handlers above capture the same view.
  keys_.emplace(id, key);
  return key;
}

kit::Button* Keypad::keyOf(std::string_view actionId) const {
  auto it = keys_.find(actionId == "rdfNorm2" ? std::string_view("rdfNorm1") : actionId);
  return it == keys_.end() ? nullptr : it->second;
}

void Keypad::updateKeys() {
  for (DynamicKey& k : dynamicKeys_) {
    std::string label = state_.label(k.actionId);
    if (label != k.label) {
      k.label = std::move(label);
      k.key->setLabel(QString::fromStdString(k.label));
    }
    // The cast gives null for push keys such as the arrows, which have no selection to copy.
    if (auto* toggle = qobject_cast<kit::ToggleButton*>(k.key))
      toggle->setSelected(state_.isSelected(k.actionId));
    k.key->setEnabled(state_.isEnabled(k.actionId));
  }
  const char* size = state_.trigSizeStyleName();
  // Compares pointers, not text; equal text at another address would only take the style off and
  // put it back. Null stands for no size style: going from null to a style only adds it, from one
  // style to another removes the old and adds the new, and back to null only removes.
  if (size != trigSizeStyle_) {
    for (std::string_view id : TRIG_KEYS) {
      kit::Button* key = keys_.at(id);
      if (trigSizeStyle_ != nullptr) key->removeStyleName(QString::fromLatin1(trigSizeStyle_));
      if (size != nullptr) key->addStyleName(QString::fromLatin1(size));
    }
    trigSizeStyle_ = size;
  }
}

bool Keypad::handleKeyPress(const QKeyEvent& event) {
  if (!state_.receivesKeys()) return false;
  std::optional<int> code = keyMap_.shortcutCode(event);
  // The test is whether a code is present, so a code of 0 would still be passed on. An unmapped
  // key, or one whose shortcut does not run, gives false, and keyPressEvent() then leaves the
  // event to the base class.
  return code && state_.keyDown(*code);
}

void Keypad::keyPressEvent(QKeyEvent* event) {
  if (handleKeyPress(*event)) {
    event->accept();
  } else {
    kit::LayoutGroup::keyPressEvent(event);
  }
}

void Keypad::setPopUpManager(kit::PopUpManager* popUps) {
  popUps_ = popUps;
}

void Keypad::openDigitsPopUp(kit::Button* key, const KeypadState::DigitsPopup& popup) {
  // popUps_ turns null if its manager is deleted, and the window's manager is used again. The
  // pointer is dereferenced below, so one of the two must exist.
  kit::PopUpManager* popUps = popUps_ ? popUps_.data() : kit::PopUpManager::of(key->window());
  digitsPopUp_ = DigitsPopUp::open(state_, key, popup, scale_, *popUps);
}

}  // namespace abacor
