/*
 * Runs as a chain of events: run() registers its listeners and initialises the change-log
 * controller, INIT starts the load, and LOAD filters the entries and passes them to the show
 * function. The two static functions hold the version arithmetic and need no controller. The
 * listeners capture this object, so their ids are kept and removed before a new run and on
 * destruction.
 */
#include "calculator/controllers/ReleaseNotesCheck.h"

#include <algorithm>
#include <string>

#include "calculator/controllers/ChangeLogController.h"
#include "debug/Logger.h"
#include "io/CorvaneEventType.h"

namespace abacor {

namespace {

// The text of an error notification's payload: a message, or the error a loader kept.
std::string payloadText(const std::any& payload) {
  // The pointer form of any_cast yields null for another type instead of throwing, so an
  // unexpected payload, like a null error pointer, gives an empty text.
  if (const auto* text = std::any_cast<std::string>(&payload)) return *text;
  if (const auto* error = std::any_cast<DataErrorPtr>(&payload)) return *error ? (*error)->what() : "";
  return "";
}

}  // namespace

bool ReleaseNotesCheck::isDue(std::int32_t lastAppVersion, const Version& appVersion) {
  return lastAppVersion < appVersion.versionCode();
}

std::vector<ChangeLogEntry> ReleaseNotesCheck::entriesToShow(const ChangeLogModel& model,
                                                             std::int32_t lastAppVersion,
                                                             const Version& appVersion) {
  // Computed in 64 bits: a stored code at the top of the range must not wrap to a low one.
  std::int64_t after = std::max<std::int64_t>(lastAppVersion, OLDEST_NOTED_VERSION_CODE) + 1;
  // With 3009 stored and an app of 3009, after is 3010 and nothing is listed. Past this check
  // after is at most the app's code, so narrowing it below loses nothing.
  if (after > appVersion.versionCode()) return {};
  return model.getEntries(Version(static_cast<std::int32_t>(after)), appVersion);
}

ReleaseNotesCheck::ReleaseNotesCheck(ChangeLogController& controller, ShowFunction show, Version appVersion)
    : controller_(controller), show_(std::move(show)), appVersion_(std::move(appVersion)) {}

ReleaseNotesCheck::~ReleaseNotesCheck() {
  unsubscribe();
}

bool ReleaseNotesCheck::run(std::int32_t lastAppVersion) {
  if (!isDue(lastAppVersion, appVersion_)) return false;
  // Kept for onLoad(), which runs from an event and has no access to the argument.
  lastAppVersion_ = lastAppVersion;
  Logger::info(this, "App updated: " + std::to_string(lastAppVersion) + "->" +
                         std::to_string(appVersion_.versionCode()));
  // A second run would otherwise add a second set of listeners and show the notes twice.
  unsubscribe();
  listeners_.push_back(
      controller_.addEventListener(CorvaneEventType::INIT, [this](const Event&) { controller_.load(); }));
  listeners_.push_back(
      controller_.addEventListener(CorvaneEventType::LOAD, [this](const Event&) { onLoad(); }));
  listeners_.push_back(controller_.addEventListener(CorvaneEventType::LOAD_ERROR, [this](const Event& e) {
    Logger::error(this, "Failed to load change log:", payloadText(e.payload));
  }));
  listeners_.push_back(controller_.addEventListener(CorvaneEventType::PARSE_ERROR, [this](const Event& e) {
    Logger::error(this, "Failed to parse change log:", payloadText(e.payload));
  }));
  // Comes after the registrations, as an INIT sent during this call would otherwise be missed.
  controller_.initialize();
  return true;
}

void ReleaseNotesCheck::onLoad() {
  std::vector<ChangeLogEntry> entries = entriesToShow(controller_.model(), lastAppVersion_, appVersion_);
  // Calling an empty std::function throws, hence the second test.
  if (!entries.empty() && show_) show_(entries);
}

void ReleaseNotesCheck::unsubscribe() {
  for (ListenerId id : listeners_) controller_.removeEventListener(id);
  listeners_.clear();
}

}  // namespace abacor
