#include <gtest/gtest.h>

#include "calculator/display/ReleaseNotesText.h"

namespace abacor {
namespace {

TEST(ReleaseNotesTextTest, HeadingUnderlineAndLists) {
  ChangeLogEntry spring(Version("1.2.3"), "Spring", std::vector<std::string>{"Dark mode"});
  EXPECT_EQ(ReleaseNotesText::entryText(spring),
            "1.2.3 - Spring\n——————————————\n\nFeatures:\n\n• Dark mode");

  // No description (or an empty one): the heading is the version alone; an empty features
  // list still has its heading; bugfixes one per line.
  ChangeLogEntry fixes(Version("0.3.9.94"), "", std::vector<std::string>{},
                       std::vector<std::string>{"Caret", "Memory"});
  EXPECT_EQ(ReleaseNotesText::entryText(fixes),
            "0.3.9.94\n————————\n\nFeatures:\n\n\n\nBugfixes:\n\n• Caret\n• Memory");

  // The underline counts characters, not bytes.
  ChangeLogEntry accented(Version(1002003), "Été");
  EXPECT_EQ(ReleaseNotesText::entryText(accented), "1.2.3 - Été\n———————————");

  // Entries are separated by two empty lines.
  EXPECT_EQ(ReleaseNotesText::build({accented, ChangeLogEntry(Version("2.0.0"))}),
            "1.2.3 - Été\n———————————\n\n\n2.0.0\n—————");
  EXPECT_EQ(ReleaseNotesText::build({}), "");
}

}  // namespace
}  // namespace abacor
