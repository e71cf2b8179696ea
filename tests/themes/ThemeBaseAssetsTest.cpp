/*
 * Checks the asset side of the theme base class: textures cut from the atlas and scaled, aliases,
 * cached text formats and their release. A small theme loads the shipped files in its constructor,
 * and each test gets a new one, so caches start empty. Lookups answer null for an unknown texture,
 * while creating or aliasing one throws.
 */
#include <gtest/gtest.h>

#include "io/EmbeddedResources.h"
#include "themes/ThemeBase.h"
#include "utils/Errors.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::themes {
namespace {

// Copies the embedded bytes into a Qt array; a missing path gives an empty one.
QByteArray resource(const std::string& path) {
  auto data = EmbeddedResources::get(path);
  return data ? QByteArray(data->data(), static_cast<qsizetype>(data->size())) : QByteArray();
}

// A theme at the desktop scale with the shipped atlas, metadata and dark scheme.
class AssetTheme : public ThemeBase {
 public:
  AssetTheme(TimerUtil& timers) : ThemeBase(timers, ScreenInfo{}, "", "", true, 264) {
    // Has to come first, because the atlas below is built with the scale it sets.
    initScale();
    setTextureAtlas(kit::TextureAtlas::fromData(resource("themes/corvane/atlas.png"),
                                                QString::fromUtf8(resource("themes/corvane/atlas.xml")),
                                                scale()));
    parseTextureMetadataJSON(*EmbeddedResources::get("themes/corvane/corvane-metadata.json"));
    parseColorSchemeJSON(*EmbeddedResources::get("themes/corvane/colorSchemes/solarized-dark.json"));
    setRegularFontDescription({"DejaVuSansMono"});
  }
  using ThemeBase::addTextureAliases;
  using ThemeBase::createTextures;
};

class ThemeBaseAssetsTest : public testing::Test {
 protected:
  // Declared in the order of use: the timers need the scheduler and the theme needs the timers,
  // and destruction runs the other way round.
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};
  AssetTheme theme{timers};
};

TEST_F(ThemeBaseAssetsTest, TexturesTakeTheirScaledGridFromTheMetadataAndAliasesShareThem) {
  theme.createTextures({"button-white", "_button-base02", "callout-arrow-top"});
  theme.addTextureAliases("button-white", {"background-popup"});
  const kit::Texture* white = theme.getTexture("button-white");
  ASSERT_NE(white, nullptr);
  const double s = 125.0 / 264;
  ASSERT_TRUE(white->scale9Grid());
  // The grid of 15, 15, 30, 30 is scaled without rounding, so its width is 30 * 125 / 264, about
  // 14.2.
  EXPECT_DOUBLE_EQ(white->scale9Grid()->width(), 30 * s);
  EXPECT_DOUBLE_EQ(white->size().width(), 60 * s);
  EXPECT_EQ(theme.getTexture("_button-base02")->scale9Grid(), white->scale9Grid());
  EXPECT_FALSE(theme.getTexture("callout-arrow-top")->scale9Grid());
  ASSERT_NE(theme.getTexture("background-popup"), nullptr);
  EXPECT_EQ(*theme.getTexture("background-popup"), *white);
  EXPECT_EQ(theme.getTexture("nothing"), nullptr);
  EXPECT_THROW(theme.createTextures({"nothing"}), Error);
  EXPECT_THROW(theme.addTextureAliases("nothing", {"x"}), Error);
}

TEST_F(ThemeBaseAssetsTest, TextFormatsAreSharedByFontSizeAndColour) {
  const kit::TextFormat& a = theme.getTextFormat(15, "text");
  const kit::TextFormat& b = theme.getTextFormat(15, 0xeee8d5u);
  // The name "text" is resolved to its number before the lookup, so both calls return the same
  // object.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.color, QColor(0xee, 0xe8, 0xd5));
  EXPECT_EQ(a.font.pixelSize(), 15);
  EXPECT_FALSE(a.font.bold());
  EXPECT_EQ(a.align, Qt::AlignLeft | Qt::AlignTop);
  FontDescription bold{"DejaVuSansMono", "bold"};
  FontDescription italic{"DejaVuSansMono", "normal", "italic"};
  const kit::TextFormat& c = theme.getTextFormat(15, "text", &bold);
  const kit::TextFormat& d = theme.getTextFormat(15, "text", &italic);
  // c is read after d was added, so a new entry must not move the formats already handed out.
  EXPECT_TRUE(c.font.bold());
  EXPECT_TRUE(d.font.italic());
  EXPECT_NE(&c, &a);
  // Size 1 in colour 23 and size 12 in colour 3 are different formats.
  EXPECT_NE(&theme.getTextFormat(1, 23u), &theme.getTextFormat(12, 3u));
  // The five are the plain format shared by a and b, the bold one, the italic one and the two from
  // the line above.
  EXPECT_EQ(theme.textFormatCacheSize(), 5u);
  EXPECT_THROW(theme.getTextFormat(15, "no-such-colour"), Error);
}

TEST_F(ThemeBaseAssetsTest, DisposeDropsTheAtlasAndTheTextures) {
  theme.createTextures({"button-white"});
  theme.dispose();
  EXPECT_EQ(theme.textureAtlas(), nullptr);
  // After dispose a texture that existed is answered like an unknown name, with null and no
  // exception.
  EXPECT_EQ(theme.getTexture("button-white"), nullptr);
}

}  // namespace
}  // namespace abacor::themes
