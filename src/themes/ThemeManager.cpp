#include "themes/ThemeManager.h"

namespace abacor::themes {

namespace {
std::unique_ptr<ThemeManager>& sharedInstance() {
  static std::unique_ptr<ThemeManager> manager;
  return manager;
}
}  // namespace

ThemeManager::~ThemeManager() {
  detach();
}

ThemeManager& ThemeManager::instance() {
  auto& manager = sharedInstance();
  if (!manager) manager = std::make_unique<ThemeManager>();
  return *manager;
}

void ThemeManager::setInstance(std::unique_ptr<ThemeManager> manager) {
  sharedInstance() = std::move(manager);
}

void ThemeManager::setTheme(std::unique_ptr<ITheme> theme) {
  detach();
  theme_ = std::move(theme);
  if (!theme_) return;
  loadListener_ =
      theme_->addEventListener(ITheme::LOAD, [this](const Event&) { dispatchEvent(ITheme::LOAD); });
  validateListener_ =
      theme_->addEventListener(ITheme::VALIDATE, [this](const Event&) { dispatchEvent(ITheme::VALIDATE); });
  theme_->load();
}

void ThemeManager::detach() {
  if (!theme_) return;
  theme_->removeEventListener(loadListener_);
  theme_->removeEventListener(validateListener_);
  theme_->dispose();
  theme_.reset();
}

}  // namespace abacor::themes
