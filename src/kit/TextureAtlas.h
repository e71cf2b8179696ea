#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include "kit/Texture.h"

namespace abacor::kit {

// One image with an XML map of named rectangles:
//
//   <TextureAtlas imagePath="atlas.png">
//     <SubTexture name="button-white" x="4" y="4" width="60" height="60"/>
//   </TextureAtlas>
//
// Every texture of an atlas gets the atlas's scale (logical pixels per image pixel). A map that
// is not well-formed, lacks the root element, names a texture twice, has a rectangle without a
// name, with a missing or negative number, or outside the image raises an Error naming the
// fault ("Texture atlas: SubTexture \"x\" lies outside the 64x64 image"); image bytes that do not
// decode raise "Texture atlas: the image could not be decoded".
class TextureAtlas {
 public:
  TextureAtlas(QImage image, const QString& xml, double scale = 1);
  static TextureAtlas fromData(const QByteArray& imageBytes, const QString& xml, double scale = 1);

  // The texture of that name; a null texture when there is none (or after dispose()).
  Texture texture(const QString& name) const;
  bool contains(const QString& name) const { return regions_.contains(name); }
  QStringList names() const;
  const QImage& image() const { return image_; }
  double scale() const { return scale_; }
  // Textures taken from now on have this scale (those taken before keep theirs).
  void setScale(double scale) { scale_ = scale; }
  // Drops the image and the map.
  void dispose();

 private:
  QImage image_;
  double scale_;
  quint64 key_;
  QHash<QString, QRect> regions_;
};

}  // namespace abacor::kit
