#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/display/ClipboardText.h"
#include "calculator/math/FormulaTextReader.h"

class QMenu;
class QWidget;

namespace abacor {

class AppController;
class KeypadController;
class Model;
class ViewModel;

// Paste and copy through the system clipboard, as every calculator offers them:
//   Ctrl+V, Shift+Insert  paste the clipboard's text at the caret through the formula text
//                         reader, as one edit; an unreadable text changes nothing and its
//                         error goes to the error sink ("Unknown name \"sine\" at column 1.")
//   Ctrl+Shift+C          copy the result as the display shows it, with "e" and the
//                         exponent when it shows one, so that it pastes back ("3.333333e-01")
//   Ctrl+Shift+X          copy the formula as the editor shows it
// A right click on the display offers the same three in a context menu, then the commands
// added to it, each with its first chord beside it ("Paste    Ctrl+V"). The chords are
// free in the keypad's shortcut table (Ctrl+C is the memory clear, Ctrl+Shift+C is not),
// and like the keypad's shortcuts they work only while keyboard input is enabled.
class FormulaClipboard : public QObject {
 public:
  static constexpr const char* PASTE_LABEL = "Paste";
  static constexpr const char* COPY_RESULT_LABEL = "Copy result";
  static constexpr const char* COPY_FORMULA_LABEL = "Copy formula";

  using ErrorSink = std::function<void(const std::string& message)>;

  // The shortcuts live on the host's window; functions from the application controller's
  // engine.
  FormulaClipboard(QWidget& host, AppController& appController, KeypadController& keypadController,
                   const Model& model, const ViewModel& viewModel, ErrorSink showError);
  ~FormulaClipboard() override;

  // A right click on the display opens the context menu there.
  void attachContextMenu(QWidget& display);
  // A new menu with the three actions, owned by the caller (parented to parent).
  QMenu* createMenu(QWidget* parent);
  // One more command of the display's menu, after the three, with its chord on the host
  // window (the root view's formula line and history panel).
  void addCommand(const char* label, const QKeySequence& keys, std::function<void()> run);

  void paste();
  // Reads the text as a paste reads the clipboard's and inserts it at the caret as one edit;
  // the reader's error when it cannot (the formula is left as it was).
  std::optional<ClipboardText::PasteError> insertText(std::string_view text);
  void copyResult() const;
  void copyFormula() const;

 private:
  // A command of the clipboard with its chords; the menu shows the first.
  struct Command {
    const char* label;
    std::vector<QKeySequence> keys;
    std::function<void()> run;
  };

  std::vector<Command> commands_;
  KeypadController& keypadController_;
  const Model& model_;
  const ViewModel& viewModel_;
  ErrorSink showError_;
  FormulaTextReader reader_;
};

}  // namespace abacor
