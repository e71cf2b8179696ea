// Main of abacor_ui_tests: one QApplication for the whole run on the offscreen platform, the
// Fusion style and the embedded fonts, with no system font visible (an empty fontconfig
// configuration), so every test sees the same glyphs and metrics on every machine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "desktop/AbacorApplication.h"
#include "kit/FontLibrary.h"

namespace {

// A private runtime folder with an empty fontconfig configuration inside; removed at exit.
class TestEnvironment {
 public:
  TestEnvironment() {
    std::string pattern = (std::filesystem::temp_directory_path() / "abacor-ui-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    if (!dir_.empty()) {
      std::ofstream(dir_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
      setenv("XDG_RUNTIME_DIR", dir_.c_str(), 0);
      setenv("FONTCONFIG_FILE", (dir_ / "fonts.conf").c_str(), 0);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_SCALE_FACTOR", "1", 1);
    unsetenv("QT_FONT_DPI");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    unsetenv("QT_ENABLE_HIGHDPI_SCALING");
  }
  ~TestEnvironment() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;

 private:
  std::filesystem::path dir_;
};

}  // namespace

int main(int argc, char** argv) {
  TestEnvironment environment;
  testing::InitGoogleTest(&argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The desktop app's application object: an exception escaping an event handler is caught
  // and counted there as in the app, and any such internal error fails the run.
  abacor::desktop::AbacorApplication app(argc, argv);
  if (!abacor::kit::FontLibrary::registerFonts()) std::fprintf(stderr, "embedded fonts did not load\n");
  QApplication::setFont(abacor::kit::FontLibrary::font(12));
  const int status = RUN_ALL_TESTS();
  if (app.internalErrors() > 0) {
    std::fprintf(stderr, "%llu internal errors were caught at the event loop\n",
                 static_cast<unsigned long long>(app.internalErrors()));
    return 1;
  }
  return status;
}
