#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace abacor::kit {

// A rectangle of an atlas image, as a small value (QImage shares its pixels). The texture's
// size in logical pixels is its region's size × scale: an atlas drawn at a design density of
// 264 dpi and shown on a 125 dpi screen has the scale 125/264, so a 60 px region is 28.4 px.
// scale9Grid is the nine-slice centre in those logical pixels (x 15, y 15, w 30, h 30 at design
// size becomes 7.1, 7.1, 14.2, 14.2); pivot is a point in them.
class Texture {
 public:
  Texture() = default;
  Texture(QImage image, QRect region, double scale, quint64 sourceKey)
      : image_(std::move(image)), region_(region), scale_(scale), sourceKey_(sourceKey) {}

  bool isNull() const { return image_.isNull() || region_.isEmpty(); }
  const QImage& image() const { return image_; }
  QRect region() const { return region_; }
  double scale() const { return scale_; }
  QSizeF size() const { return QSizeF(region_.size()) * scale_; }
  // Identifies the atlas image; textures of one atlas share it.
  quint64 sourceKey() const { return sourceKey_; }

  const std::optional<QRectF>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(const std::optional<QRectF>& grid) { scale9Grid_ = grid; }
  const std::optional<QPointF>& pivot() const { return pivot_; }
  void setPivot(const std::optional<QPointF>& pivot) { pivot_ = pivot; }

  bool operator==(const Texture& o) const {
    return sourceKey_ == o.sourceKey_ && region_ == o.region_ && scale_ == o.scale_ &&
           scale9Grid_ == o.scale9Grid_;
  }

 private:
  QImage image_;
  QRect region_;
  double scale_ = 1;
  quint64 sourceKey_ = 0;
  std::optional<QRectF> scale9Grid_;
  std::optional<QPointF> pivot_;
};

}  // namespace abacor::kit
