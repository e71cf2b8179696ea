/*
 * Swaps themes by retiring the old one completely before subscribing to the new one and loading
 * it.
 */
#include "themes/ThemeManager.h"

namespace abacor::themes {

ThemeManager::~ThemeManager() {
  detach();
}

void ThemeManager::setTheme(std::unique_ptr<ITheme> theme) {
  detach();
  theme_ = std::move(theme);
  if (!theme_) return;
  // Subscribed before load(), because a synchronous theme announces LOAD inside that call.
  loadListener_ =
      theme_->addEventListener(ITheme::LOAD, [this](const Event&) { dispatchEvent(ITheme::LOAD); });
  validateListener_ =
      theme_->addEventListener(ITheme::VALIDATE, [this](const Event&) { dispatchEvent(ITheme::VALIDATE); });
  theme_->setStyleProviders(styleProviders_);
  theme_->setSkinPixmaps(skinPixmaps_);
  theme_->load();
}

void ThemeManager::detach() {
  if (!theme_) return;
  // Unsubscribed first, so events raised during dispose() are not re-announced.
  theme_->removeEventListener(loadListener_);
  theme_->removeEventListener(validateListener_);
  theme_->dispose();
  theme_.reset();
  styleProviders_.clear();
  skinPixmaps_->clear();
}

}  // namespace abacor::themes
