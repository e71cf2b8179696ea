/*
 * Parses an XML map of named rectangles over one image and hands out textures that refer to them.
 * The constructor checks the image first, since readMap() needs its size for the bounds test, and
 * a fault in either throws through fail(), so no half-built atlas exists.
 */
#include "kit/TextureAtlas.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <atomic>

#include "utils/Errors.h"

namespace abacor::kit {

namespace {

// Starts at 1, as 0 is the key of a default Texture; atomic, so atlases made on different threads
// get different keys.
std::atomic<quint64> nextKey{1};

[[noreturn]] void fail(const QString& what) {
  throw Error(("Texture atlas: " + what).toStdString());
}

int readNumber(const QXmlStreamAttributes& attributes, const QString& texture, const char* name) {
  bool ok = false;
  QStringView text = attributes.value(QLatin1String(name));
  int value = text.toInt(&ok);
  // A missing attribute gives an empty text, which fails toInt() like any other non-number.
  if (!ok || value < 0) {
    fail(QStringLiteral("SubTexture \"%1\" has no valid %2").arg(texture, QLatin1String(name)));
  }
  return value;
}

QHash<QString, QRect> readMap(const QString& xml, QSize imageSize) {
  QHash<QString, QRect> regions;
  QXmlStreamReader reader(xml);
  bool sawRoot = false;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (!sawRoot) {
      if (reader.name() != QLatin1String("TextureAtlas")) fail("the map has no TextureAtlas element");
      sawRoot = true;
      continue;
    }
    if (reader.name() != QLatin1String("SubTexture")) continue;
    const QXmlStreamAttributes a = reader.attributes();
    QString name = a.value(QLatin1String("name")).toString();
    if (name.isEmpty()) fail("a SubTexture has no name");
    if (regions.contains(name)) fail(QStringLiteral("SubTexture \"%1\" is named twice").arg(name));
    QRect r(readNumber(a, name, "x"), readNumber(a, name, "y"), readNumber(a, name, "width"),
            readNumber(a, name, "height"));
    // Edges may touch: in a 64x64 image x 4 with width 60 fits, x 5 does not.
    if (!QRect(QPoint(0, 0), imageSize).contains(r)) {
      fail(QStringLiteral("SubTexture \"%1\" lies outside the %2x%3 image")
               .arg(name)
               .arg(imageSize.width())
               .arg(imageSize.height()));
    }
    regions.insert(name, r);
  }
  // A syntax error also ends the loop, so it is looked for here, before a missing root is blamed.
  if (reader.hasError()) fail("the map is not well-formed XML: " + reader.errorString());
  if (!sawRoot) fail("the map has no TextureAtlas element");
  return regions;
}

}  // namespace

TextureAtlas::TextureAtlas(QImage image, const QString& xml, double scale)
    : image_(std::move(image)), scale_(scale), key_(nextKey++) {
  if (image_.isNull()) fail("the image could not be decoded");
  image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  regions_ = readMap(xml, image_.size());
}

TextureAtlas TextureAtlas::fromData(const QByteArray& imageBytes, const QString& xml, double scale) {
  return TextureAtlas(QImage::fromData(imageBytes), xml, scale);
}

Texture TextureAtlas::texture(const QString& name) const {
  auto it = regions_.constFind(name);
  if (it == regions_.constEnd()) return {};
  return Texture(image_, it.value(), scale_, key_);
}

QStringList TextureAtlas::names() const {
  QStringList list = regions_.keys();
  std::sort(list.begin(), list.end());
  return list;
}

void TextureAtlas::dispose() {
  // Textures taken earlier keep their pixels, because each holds its own shared QImage.
  image_ = QImage();
  regions_.clear();
}

}  // namespace abacor::kit
