/*
 * Checks what a theme manager does when its theme is replaced or removed. Fake themes and the
 * manager's listeners write to one shared journal, and comparing the whole journal proves the
 * order of the steps as well as their presence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "themes/ThemeManager.h"

namespace abacor::themes {
namespace {

// Writes to the journal even from its destructor, so the journal must outlive the theme. The test
// declares it before the manager, which therefore goes first.
class FakeTheme : public ITheme {
 public:
  explicit FakeTheme(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  bool isLoaded() const override { return loaded_; }
  double scale() const override { return 1; }
  const std::string& styleName() const override { return name_; }
  void setStyleName(const std::string&) override {}
  const std::string& colorSchemeName() const override { return name_; }
  void setColorSchemeName(const std::string&) override {}
  void setSkinPixmaps(std::shared_ptr<kit::SkinPixmapCache> cache) override {
    skinPixmaps_ = std::move(cache);
  }
  kit::SkinPixmapCache* skinPixmaps() const { return skinPixmaps_.get(); }
  void load() override {
    loaded_ = true;
    // The text records whether setSkinPixmaps() came before load(), since a theme may need the
    // cache while loading.
    journal_.push_back(name_ + (skinPixmaps_ ? " load with pixmaps" : " load"));
    dispatchEvent(LOAD);
  }
  void dispose() override { journal_.push_back(name_ + " dispose"); }
  ~FakeTheme() override { journal_.push_back(name_ + " destroyed"); }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
  std::shared_ptr<kit::SkinPixmapCache> skinPixmaps_;
  bool loaded_ = false;
};

TEST(ThemeManagerTest, InstallingAThemeDisposesTheOldOneAndReannouncesTheNewOnesNotifications) {
  std::vector<std::string> journal;
  ThemeManager manager;
  manager.addEventListener(ITheme::LOAD, [&](const Event&) { journal.push_back("manager load"); });
  manager.addEventListener(ITheme::VALIDATE, [&](const Event&) { journal.push_back("manager validate"); });

  manager.setTheme(std::make_unique<FakeTheme>(journal, "a"));
  EXPECT_EQ(journal, (std::vector<std::string>{"a load with pixmaps", "manager load"}));
  journal.clear();

  // The old theme is disposed and destroyed before the new one loads, so the two are not active
  // together.
  manager.setTheme(std::make_unique<FakeTheme>(journal, "b"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a dispose", "a destroyed", "b load with pixmaps", "manager load"}));
  EXPECT_EQ(static_cast<FakeTheme*>(manager.theme())->skinPixmaps(), &manager.skinPixmaps());
  journal.clear();

  // Dispatched on the theme but heard by listeners of the manager, which were registered before
  // this theme existed.
  manager.theme()->dispatchEvent(ITheme::VALIDATE);
  EXPECT_EQ(journal, (std::vector<std::string>{"manager validate"}));
  journal.clear();

  // Null removes the theme with the same clean-up and without a load announcement.
  manager.setTheme(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"b dispose", "b destroyed"}));
  EXPECT_EQ(manager.theme(), nullptr);
}

}  // namespace
}  // namespace abacor::themes
