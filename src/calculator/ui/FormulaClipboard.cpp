/*
 * Keeps one table of commands, from which both the window shortcuts and the context menu are made,
 * so a chord and its menu entry run the same function. The built-in commands are entered on
 * construction and addCommand appends more. Pasting goes through the formula text reader to the
 * keypad controller, while copying takes its text from the models and puts it on the system
 * clipboard.
 */
#include "calculator/ui/FormulaClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/KeypadController.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/ClipboardText.h"
#include "math/expression/MathParser.h"

namespace abacor {

namespace {

void setClipboard(const std::string& text) {
  // An empty text leaves the clipboard's current content in place.
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

// The host becomes the QObject parent, and addCommand relies on that parent being a widget. The
// application controller must already have its parser, since the reader is built from the parser's
// functions here.
FormulaClipboard::FormulaClipboard(QWidget& host, AppController& appController,
                                   KeypadController& keypadController, const Model& model,
                                   const ViewModel& viewModel, ErrorSink showError)
    : QObject(&host),
      keypadController_(keypadController),
      model_(model),
      viewModel_(viewModel),
      showError_(std::move(showError)),
      reader_(*appController.mathParser()->mathFun()) {
  commands_ = {
      {PASTE_LABEL,
       {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
       [this] { paste(); }},
      {COPY_RESULT_LABEL, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] { copyResult(); }},
      {COPY_FORMULA_LABEL, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)}, [this] { copyFormula(); }},
  };
  for (const Command& command : commands_) {
    for (const QKeySequence& keys : command.keys) {
      auto* shortcut = new QShortcut(keys, &host);
      shortcut->setContext(Qt::WindowShortcut);
      // The connection holds its own copy of the function, so it stays valid when addCommand makes
      // the vector reallocate.
      QObject::connect(shortcut, &QShortcut::activated, this, command.run);
    }
  }
}

void FormulaClipboard::addCommand(const char* label, const QKeySequence& keys, std::function<void()> run) {
  auto* shortcut = new QShortcut(keys, static_cast<QWidget*>(parent()));
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, this, run);
  // The move comes last because the connection above still needs to copy the function.
  commands_.push_back({label, {keys}, std::move(run)});
}

FormulaClipboard::~FormulaClipboard() = default;

void FormulaClipboard::attachContextMenu(QWidget& display) {
  display.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&display, &QWidget::customContextMenuRequested, this, [this, &display](const QPoint& at) {
    QMenu* menu = createMenu(&display);
    // popup() returns at once, so the menu has to outlive this call and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(display.mapToGlobal(at));
  });
}

QMenu* FormulaClipboard::createMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const Command& command : commands_) {
    // The text after a tab is the menu's shortcut column; the chords themselves stay the
    // window's, so the menu adds no second shortcut for them.
    const QString text = QString::fromUtf8(command.label) + QLatin1Char('\t') +
                         command.keys.front().toString(QKeySequence::NativeText);
    // The label uses the first chord, so each command needs at least one.
    menu->addAction(text, this, command.run);
  }
  return menu;
}

void FormulaClipboard::paste() {
  // Shortcuts and menu entries stay active while input is disabled, so this check, repeated in
  // both copy methods, is what stops them. insertText does not make it; its callers do.
  if (!viewModel_.keyboardInputEnabled()) return;
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  if (std::optional<ClipboardText::PasteError> error = insertText(text)) {
    if (showError_) showError_(error->message);
  }
}

std::optional<ClipboardText::PasteError> FormulaClipboard::insertText(std::string_view text) {
  return ClipboardText::paste(keypadController_, reader_, text);
}

void FormulaClipboard::copyResult() const {
  if (viewModel_.keyboardInputEnabled()) setClipboard(ClipboardText::resultText(viewModel_));
}

void FormulaClipboard::copyFormula() const {
  if (viewModel_.keyboardInputEnabled()) setClipboard(ClipboardText::formulaText(model_));
}

}  // namespace abacor
