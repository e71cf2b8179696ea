#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calculator/controllers/IPopUpController.h"
#include "calculator/session/CalculatorSession.h"
#include "wasm/WebHost.h"

namespace abacor {

// One calculator for a web page: the session the command line uses, with its slots in the
// host's key–value store (KeyValueStorageService), the host's random source behind rand,
// and the release notes held for the page to show. Every answer is JSON, as the JavaScript
// layer hands it on (web/README.md describes the shapes):
//
//   WebSession s(host);  s.start();  s.paste("2+3*4");  s.press("equals");
//   s.snapshot()["digits"] → "14"
class WebSession final : private IPopUpController {
 public:
  explicit WebSession(std::shared_ptr<WebHost> host);
  ~WebSession() override;
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  bool start();
  // A tap on the key of the action; false for an unknown id.
  bool press(const std::string& actionId);
  // null, or {actionId, minimum, maximum, value} of the digits pop-up to open.
  nlohmann::json longPress(const std::string& actionId);
  std::string setDigits(int digits);
  bool keyDown(int code);
  // null, or {error, column} when the text cannot be read (nothing changes then).
  nlohmann::json paste(const std::string& text);
  // A line as abacor-cli reads it; null, {error, column}, or {error} for an unknown chord.
  nlohmann::json typeLine(const std::string& line);
  void moveCaret(int index);
  void closeReleaseNotes();
  // Reads the stored settings again, as a start would: another page of the site changed them.
  void reloadSettings();
  void save();
  nlohmann::ordered_json snapshot() const;

  CalculatorSession& session() { return *session_; }

 private:
  void showChangeLog(const std::vector<ChangeLogEntry>& entries) override;
  nlohmann::json readFailure(const std::exception& error, int column) const;

  std::shared_ptr<WebHost> host_;
  std::unique_ptr<CalculatorSession> session_;
  std::optional<std::string> releaseNotes_;
};

}  // namespace abacor
