#pragma once

#include <QColor>
#include <array>
#include <memory>
#include <optional>

#include "kit/ISkin.h"
#include "kit/Texture.h"

namespace abacor::kit {

class SkinPixmapCache;

// A texture per state, tinted by a colour per state, drawn as nine slices when it has a grid.
//
// Texture and colour for a state: the one set for that state; else, in a selected state, the
// selected one; else the default. A white texture tinted 0x073642 draws 0x073642 (each channel
// multiplied); an invalid colour draws the texture as it is.
//
// Drawing goes through the SkinPixmapCache it is given (the theme that makes the skin gives its
// own): the finished pixmap for one texture, grid, colour, size and device pixel ratio is made
// once and reused by every control that needs the same. A skin without a cache makes the pixmap
// at every paint.
//
//   auto skin = std::make_shared<ImageSkin>(theme.getTexture("button-white"));
//   skin->setDefaultColor(QColor(0x073642));
//   skin->setColorForState(ControlState::Down, QColor(0x839496));
//   skin->setSize({27, 27});
//   skin->setPixmapCache(cache);  // a std::shared_ptr<SkinPixmapCache> of the theme
//   button.setDefaultSkin(skin);
class ImageSkin : public ISkin {
 public:
  explicit ImageSkin(Texture defaultTexture = {});

  const Texture& defaultTexture() const { return defaultTexture_; }
  void setDefaultTexture(const Texture& t) { defaultTexture_ = t; }
  void setSelectedTexture(const std::optional<Texture>& t) { selectedTexture_ = t; }
  void setTextureForState(ControlState state, const std::optional<Texture>& t) {
    textures_[static_cast<int>(state)] = t;
  }
  const QColor& defaultColor() const { return defaultColor_; }
  void setDefaultColor(const QColor& c) { defaultColor_ = c; }
  void setSelectedColor(const std::optional<QColor>& c) { selectedColor_ = c; }
  void setColorForState(ControlState state, const std::optional<QColor>& c) {
    colors_[static_cast<int>(state)] = c;
  }
  // Overrides the textures' own grids (none: each texture's grid).
  void setScale9Grid(const std::optional<QRectF>& grid) { grid_ = grid; }
  // The size before stretching (default: the default texture's size).
  void setSize(const std::optional<QSizeF>& size) { size_ = size; }

  // Shared: the skin may outlive the theme whose cache it draws through.
  void setPixmapCache(std::shared_ptr<SkinPixmapCache> cache) { pixmapCache_ = std::move(cache); }
  const std::shared_ptr<SkinPixmapCache>& pixmapCache() const { return pixmapCache_; }

  const Texture& textureFor(ControlState state) const;
  QColor colorFor(ControlState state) const;

  void paint(QPainter& painter, const QRectF& target, ControlState state) const override;
  QSizeF size() const override { return size_ ? *size_ : defaultTexture_.size(); }

 private:
  Texture defaultTexture_;
  std::optional<Texture> selectedTexture_;
  std::array<std::optional<Texture>, CONTROL_STATE_COUNT> textures_{};
  QColor defaultColor_;
  std::optional<QColor> selectedColor_;
  std::array<std::optional<QColor>, CONTROL_STATE_COUNT> colors_{};
  std::optional<QRectF> grid_;
  std::optional<QSizeF> size_;
  std::shared_ptr<SkinPixmapCache> pixmapCache_;
};

}  // namespace abacor::kit
