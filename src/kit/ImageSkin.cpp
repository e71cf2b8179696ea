/*
 * Picks a texture and a tint for a state independently of each other, then draws them as one
 * pixmap made for the target's device pixels, taken from the cache when there is one.
 */
#include "kit/ImageSkin.h"

#include <cmath>

#include "kit/SkinPixmapCache.h"

namespace abacor::kit {

ImageSkin::ImageSkin(Texture defaultTexture) : defaultTexture_(std::move(defaultTexture)) {}

const Texture& ImageSkin::textureFor(ControlState state) const {
  const auto& t = textures_[static_cast<int>(state)];
  if (t) return *t;
  // DownSelected without its own entry falls back to the selected texture, not to the one set for
  // Down.
  if (isSelectedState(state) && selectedTexture_) return *selectedTexture_;
  return defaultTexture_;
}

QColor ImageSkin::colorFor(ControlState state) const {
  const auto& c = colors_[static_cast<int>(state)];
  if (c) return *c;
  if (isSelectedState(state) && selectedColor_) return *selectedColor_;
  return defaultColor_;
}

void ImageSkin::paint(QPainter& painter, const QRectF& target, ControlState state) const {
  const Texture& t = textureFor(state);
  if (t.isNull() || target.isEmpty()) return;
  const double dpr = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
  // The pixmap needs whole device pixels: 27 wide at ratio 1.5 is 40.5, rounded to 41.
  QSize device(static_cast<int>(std::lround(target.width() * dpr)),
               static_cast<int>(std::lround(target.height() * dpr)));
  const std::optional<QRectF> grid = grid_ ? grid_ : t.scale9Grid();
  const QPixmap pm = pixmapCache_ ? pixmapCache_->pixmap(t, grid, colorFor(state), device, dpr)
                                  : SkinPixmapCache::render(t, grid, colorFor(state), device, dpr);
  painter.drawPixmap(target.topLeft(), pm);
}

}  // namespace abacor::kit
