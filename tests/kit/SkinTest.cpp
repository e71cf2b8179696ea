/*
 * Follows a skin from atlas image to button pixels. TextureAtlas turns an image and an XML map
 * into named textures, ImageSkin picks a texture and a tint for the control's state, and
 * SkinPixmapCache holds the tinted result for buttons that can share it. The artwork is drawn in
 * code and the map is a string, so the tests need no files. The early tests check the atlas and
 * the tint alone, the later ones what the skin chooses and what buttons paint.
 */
#include <QBuffer>
#include <QPainter>
#include <memory>

#include "kit/Button.h"
#include "kit/ImageSkin.h"
#include "kit/SkinPixmapCache.h"
#include "kit/TextureAtlas.h"
#include "support/ui/UiTest.h"
#include "utils/Errors.h"

namespace abacor::kit {
namespace {

class SkinTest : public test::UiTest {};

// A 64 x 32 atlas: a white 30 x 30 rounded square at (1, 1), a red 10 x 10 block at (40, 1).
QImage atlasImage() {
  QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it must be cleared before painting or the gaps between
  // the shapes would hold garbage.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  p.fillRect(QRect(40, 1, 10, 10), Qt::red);
  return image;
}

// The rectangles must match what atlasImage() draws. The image is handed to the atlas separately,
// so imagePath need not point to a real file.
const char* ATLAS_XML =
    "<TextureAtlas imagePath=\"atlas.png\">"
    "<SubTexture name=\"button-white\" x=\"1\" y=\"1\" width=\"30\" height=\"30\"/>"
    "<SubTexture name=\"red\" x=\"40\" y=\"1\" width=\"10\" height=\"10\"/>"
    "</TextureAtlas>";

TEST_F(SkinTest, AtlasReadsNamedRectanglesAtItsScale) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  atlasImage().save(&buffer, "PNG");
  // The scale changes the logical size but not the region: 30 px * 0.5 = 15, while region() stays
  // in image pixels.
  TextureAtlas atlas = TextureAtlas::fromData(png, ATLAS_XML, 0.5);
  EXPECT_EQ(atlas.names(), QStringList({"button-white", "red"}));
  Texture t = atlas.texture("button-white");
  EXPECT_EQ(t.region(), QRect(1, 1, 30, 30));
  EXPECT_EQ(t.size(), QSizeF(15, 15));
  // An unknown name gives a null texture rather than an error, and after dispose() the known names
  // do the same.
  EXPECT_TRUE(atlas.texture("missing").isNull());
  atlas.dispose();
  EXPECT_TRUE(atlas.texture("button-white").isNull());
}

TEST_F(SkinTest, AtlasFaultsAreErrorsThatNameThem) {
  struct Case {
    const char* xml;
    const char* message;
  };
  // The first map is one pixel too wide, 0 + 65 against 64. A negative y is reported as invalid
  // before it can count as lying outside.
  const Case cases[] = {
      {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"65\" height=\"2\"/></TextureAtlas>",
       "Texture atlas: SubTexture \"a\" lies outside the 64x32 image"},
      {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"-1\" width=\"5\" height=\"2\"/></TextureAtlas>",
       "Texture atlas: SubTexture \"a\" has no valid y"},
      {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" height=\"2\"/></TextureAtlas>",
       "Texture atlas: SubTexture \"a\" has no valid width"},
      {"<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"2\"/></TextureAtlas>",
       "Texture atlas: a SubTexture has no name"},
      {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
       "<SubTexture name=\"a\" x=\"1\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
       "Texture atlas: SubTexture \"a\" is named twice"},
      {"<Atlas/>", "Texture atlas: the map has no TextureAtlas element"},
      {"", "Texture atlas: the map is not well-formed XML: Premature end of document."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    try {
      TextureAtlas atlas(atlasImage(), c.xml);
      // Reached only if the constructor accepts the faulty map.
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      // The whole text is compared, including the XML reader's own wording in the last case, so a
      // change in that wording fails the test too.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // For undecodable image data and for a map cut off in mid-tag, only the error type is checked.
  EXPECT_THROW(TextureAtlas::fromData("not a png", ATLAS_XML), Error);
  EXPECT_THROW(TextureAtlas(atlasImage(), "<TextureAtlas><SubTexture"), Error);
}

TEST_F(SkinTest, TintMultipliesEachChannel) {
  QImage white(1, 1, QImage::Format_ARGB32_Premultiplied);
  white.fill(Qt::white);
  EXPECT_EQ(SkinPixmapCache::tint(white, QColor(0x073642)).pixelColor(0, 0), QColor(0x073642));
  QImage grey(1, 1, QImage::Format_ARGB32_Premultiplied);
  grey.fill(QColor(128, 128, 128));
  // The product is divided by 255 and truncated, not rounded: red is 203 * 128 / 255 = 101.9,
  // giving 101.
  EXPECT_EQ(SkinPixmapCache::tint(grey, QColor(0xcb4b16)).pixelColor(0, 0),
            QColor(0xcb * 128 / 255, 0x4b * 128 / 255, 0x16 * 128 / 255));
}

// Buttons on a white texture tinted per state: the centre of each state's pixels is the tint.
TEST_F(SkinTest, ButtonPixelsTakeTheTintOfEachState) {
  TextureAtlas atlas(atlasImage(), ATLAS_XML);
  Texture white = atlas.texture("button-white");
  // Leaves a border of 8 px on each side (30 - 8 - 14 = 8), wide enough for the 6 px corner
  // radius, so the corners keep their shape when the texture is stretched to 90 x 50.
  white.setScale9Grid(QRectF(8, 8, 14, 14));
  auto skin = std::make_shared<ImageSkin>(white);
  skin->setDefaultColor(QColor(0x073642));
  // Same tint as the default, so the first pixel check holds whether or not the pointer is over
  // the button.
  skin->setColorForState(ControlState::Hover, QColor(0x073642));
  skin->setColorForState(ControlState::Down, QColor(0x839496));
  skin->setColorForState(ControlState::Disabled, QColor(0x586e75));
  QWidget root;
  auto* b = new Button(&root);
  b->setDefaultSkin(skin);
  b->setGeometry(0, 0, 90, 50);
  test::showSized(root, 100, 100);
  EXPECT_EQ(test::pixel(*b, {45, 25}), QColor(0x073642));
  // Not released yet, which keeps the button in its Down state while the pixels are read.
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, {45, 25});
  validateNow();
  EXPECT_EQ(test::pixel(*b, {45, 25}), QColor(0x839496));
  EXPECT_EQ(test::pixel(*b, {85, 25}), QColor(0x839496));  // the stretched edge keeps the tint
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, {45, 25});
  b->setEnabled(false);
  validateNow();
  EXPECT_EQ(test::pixel(*b, {45, 25}), QColor(0x586e75));
}

TEST_F(SkinTest, ButtonsSharingTextureColourAndSizeShareOnePixmap) {
  TextureAtlas atlas(atlasImage(), ATLAS_XML);
  // A cache of its own starts the count at zero, unaffected by other skins.
  auto cache = std::make_shared<SkinPixmapCache>();
  auto skin = std::make_shared<ImageSkin>(atlas.texture("button-white"));
  skin->setDefaultColor(QColor(0x586e75));
  skin->setPixmapCache(cache);
  QWidget root;
  for (int i = 0; i < 20; ++i) {
    auto* b = new Button(&root);
    b->setDefaultSkin(skin);
    // Five columns and four rows, 40 px apart: button 7 lands at (80, 40). All of them fit inside
    // the 220 x 220 root, so grab() paints every one.
    b->setGeometry((i % 5) * 40, (i / 5) * 40, 40, 40);
  }
  auto* wide = new Button(&root);
  wide->setDefaultSkin(skin);
  wide->setGeometry(0, 170, 80, 40);
  test::showSized(root, 220, 220);
  root.grab();
  // The second pass must find its pixmaps in the cache and create none.
  root.grab();
  EXPECT_EQ(cache->pixmapsCreated(), 2u);  // 40 x 40 and 80 x 40

  skin->setDefaultColor(QColor(0x93a1a1));  // a scheme switch
  root.grab();
  // The new colour needs both sizes again, 2 + 2 = 4, because the counter adds up everything ever
  // created.
  EXPECT_EQ(cache->pixmapsCreated(), 4u);
}

TEST_F(SkinTest, StateTexturesAndColoursFallBackThroughSelectedToDefault) {
  TextureAtlas atlas(atlasImage(), ATLAS_XML);
  Texture up = atlas.texture("button-white");
  Texture red = atlas.texture("red");
  ImageSkin skin(up);
  skin.setDefaultColor(Qt::blue);
  skin.setSelectedTexture(red);
  skin.setSelectedColor(QColor(Qt::green));
  skin.setColorForState(ControlState::Down, QColor(Qt::yellow));
  // This state gets a texture but no colour. The two are looked up separately, so its texture is
  // its own while its colour falls back to the selected one.
  skin.setTextureForState(ControlState::DownSelected, up);
  // Down has a colour but no texture of its own, so it takes the default texture.
  EXPECT_EQ(skin.textureFor(ControlState::Down), up);
  EXPECT_EQ(skin.colorFor(ControlState::Down), QColor(Qt::yellow));
  EXPECT_EQ(skin.textureFor(ControlState::UpSelected), red);
  EXPECT_EQ(skin.textureFor(ControlState::DownSelected), up);
  EXPECT_EQ(skin.colorFor(ControlState::DownSelected), QColor(Qt::green));  // not the unselected Down
  EXPECT_EQ(skin.colorFor(ControlState::Hover), QColor(Qt::blue));
}

}  // namespace
}  // namespace abacor::kit
