/*
 * Checks the embedded theme data itself, so that a slip in a colour scheme, the texture metadata
 * or the atlas shows up here and not as a wrongly drawn control. The files go through the same
 * ThemeJson conversion into numbers and state objects whose results readStateColors reads.
 */
#include <gtest/gtest.h>

#include "io/EmbeddedResources.h"
#include "themes/StateSet.h"
#include "themes/ThemeJson.h"

namespace abacor::themes {
namespace {

nlohmann::json readScheme(const std::string& name) {
  auto text = EmbeddedResources::get("themes/corvane/colorSchemes/" + name + ".json");
  if (!text) throw std::runtime_error("missing scheme " + name);
  return ThemeJson::convertColorScheme(ThemeJson::parseObject(*text, name));
}

TEST(CorvaneResourcesTest, BothSchemesHaveTheSameKeysAndCompleteStateSets) {
  const auto dark = readScheme("solarized-dark");
  const auto light = readScheme("solarized-light");
  // Equal sizes plus the one-way key check in the loop prove that the key sets are the same.
  ASSERT_EQ(dark.size(), light.size());
  EXPECT_EQ(dark.size(), 45u);
  for (const auto& [key, value] : dark.items()) {
    // Must stop the test on a missing key, because operator[] on a const json object has no
    // defined result for one.
    ASSERT_TRUE(light.contains(key)) << key;
    EXPECT_EQ(value.type(), light[key].type()) << key;
    if (!value.is_object()) continue;
    for (const char* state : {"up", "hover", "down", "disabled"}) {
      EXPECT_TRUE(value.contains(state)) << key << " " << state;
      EXPECT_TRUE(light[key].contains(state)) << key << " " << state;
    }
  }
  EXPECT_EQ(dark["stage-background"], 0x002b36u);
  EXPECT_EQ(light["stage-background"], 0xfdf6e3u);
  EXPECT_EQ(dark["modal-overlay"], 0u);
  EXPECT_DOUBLE_EQ(dark["modal-overlay-alpha"].get<double>(), 0.8);
  EXPECT_EQ(readStateColors(light["keypad-del-button-states"]).down, 0xe55719u);
}

TEST(CorvaneResourcesTest, MetadataGivesEveryToneTheButtonGridAndTheAtlasHasEveryTexture) {
  // At scale 1 the grids keep the numbers written in the file.
  auto metadata = ThemeJson::parseTextureMetadata(
      ThemeJson::parseObject(*EmbeddedResources::get("themes/corvane/corvane-metadata.json"), "metadata"), 1);
  const std::array<double, 4> grid{15, 15, 30, 30};
  EXPECT_EQ(metadata.at("button-white").scale9Grid, grid);
  const auto atlas = std::string(*EmbeddedResources::get("themes/corvane/atlas.xml"));
  for (const char* name :
       {"button-white", "_button-base02", "_button-base01", "_button-base1", "_button-base2",
        "_button-base02-selected", "_button-base01-selected", "_button-base1-selected",
        "_button-base2-selected", "header-background", "callout-arrow-top", "callout-arrow-bottom",
        "callout-arrow-left", "callout-arrow-right"}) {
    // The quotes make the match exact; without them "_button-base02" would also be found inside
    // "_button-base02-selected".
    EXPECT_NE(atlas.find(std::string("name=\"") + name + "\""), std::string::npos) << name;
    if (name[0] == '_') {
      EXPECT_EQ(metadata.at(name).scale9Grid, grid) << name;
    }
  }
}

TEST(StateSetTest, AColorOfZeroCountsAsNotGiven) {
  const auto colors =
      readStateColors({{"up", 0x586e75}, {"hover", 0x586e75}, {"down", 0}, {"selectedUp", 0x2aa198}});
  EXPECT_EQ(colors.up, 0x586e75u);
  EXPECT_EQ(colors.hover, 0x586e75u);
  // Zero reads as an empty optional, the same as the absent "disabled", so pure black cannot be
  // given as a state colour.
  EXPECT_FALSE(colors.down);
  EXPECT_FALSE(colors.disabled);
  EXPECT_EQ(colors.selectedUp, 0x2aa198u);
  // A null json is accepted and gives a set with no colours.
  EXPECT_EQ(readStateColors(nullptr), StateColors{});
}

}  // namespace
}  // namespace abacor::themes
