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
// pixmapsCreated() counts every pixmap made since the process started (benchmarks and tests
// read differences of it). The cache is bounded: past MAX_ENTRIES it is emptied and refilled.
class SkinPixmapCache {
 public:
  static constexpr std::size_t MAX_ENTRIES = 512;

  // The cache the skins draw through.
  static SkinPixmapCache& shared();

  // The texture drawn into deviceSize pixels (nine slices when grid is set, stretched otherwise),
  // tinted by colour (invalid: untinted), with the device pixel ratio set.
  QPixmap pixmap(const Texture& texture, const std::optional<QRectF>& grid, const QColor& colour,
                 QSize deviceSize, double devicePixelRatio);

  std::size_t size() const { return entries_.size(); }
  void clear();
  static std::size_t pixmapsCreated();

  // The texture's pixels multiplied by the colour, channel by channel (alpha too).
  static QImage tint(const QImage& image, const QColor& colour);

 private:
  QHash<QString, QPixmap> entries_;
};

}  // namespace abacor::kit
