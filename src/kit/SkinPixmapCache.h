#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <cstddef>
#include <optional>

#include "kit/Texture.h"

namespace abacor::kit {

// Finished skin pixmaps by texture (atlas, region, grid), tint colour, size in device pixels and
// device pixel ratio. A colour-scheme switch of 60 keys of one texture and three colours thus
// makes three pixmaps per state colour and size, not 60.
//
// An object, not a process-wide store: a theme owns the cache its skins draw through
// (ImageSkin::setPixmapCache), so the pixmaps go with the theme and a test owns its own.
//
// pixmapsCreated() counts every pixmap this cache has made (benchmarks and tests read
// differences of it). The cache is bounded: past MAX_ENTRIES it is emptied and refilled.
class SkinPixmapCache {
 public:
  static constexpr std::size_t MAX_ENTRIES = 512;

  // The texture drawn into deviceSize pixels (nine slices when grid is set, stretched otherwise),
  // tinted by colour (invalid: untinted), with the device pixel ratio set: the one made before
  // for the same arguments, else a new one kept for the next caller.
  QPixmap pixmap(const Texture& texture, const std::optional<QRectF>& grid, const QColor& colour,
                 QSize deviceSize, double devicePixelRatio);
  // The same pixmap made afresh and kept nowhere.
  static QPixmap render(const Texture& texture, const std::optional<QRectF>& grid, const QColor& colour,
                        QSize deviceSize, double devicePixelRatio);

  std::size_t size() const { return entries_.size(); }
  void clear();
  std::size_t pixmapsCreated() const { return created_; }

  // The texture's pixels multiplied by the colour, channel by channel (alpha too).
  static QImage tint(const QImage& image, const QColor& colour);

 private:
  QHash<QString, QPixmap> entries_;
  std::size_t created_ = 0;
};

}  // namespace abacor::kit
