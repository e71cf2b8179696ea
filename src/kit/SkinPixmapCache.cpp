/*
 * Renders a texture, optionally tinted and nine-sliced, at an exact device size and keeps the
 * result for reuse. pixmap builds a key from the texture, grid, colour, size and pixel ratio, and
 * calls render only when the key is absent. render crops the region first, then tints it, then
 * stretches it whole or by the margins from gridMargins.
 */
#include "kit/SkinPixmapCache.h"

#include <qdrawutil.h>

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace abacor::kit {

namespace {

QString keyOf(const Texture& t, const std::optional<QRectF>& grid, const QColor& colour, QSize size,
              double dpr) {
  QRect r = t.region();
  // Whatever changes the rendered pixels has to be part of the key, or a lookup would return the
  // wrong pixmap. An invalid colour is written as -1, which no unsigned colour value can equal.
  QString key = QStringLiteral("%1/%2,%3,%4,%5/%6/%7/%8x%9@%10")
                    .arg(t.sourceKey())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(t.scale())
                    .arg(colour.isValid() ? static_cast<qint64>(colour.rgba()) : -1)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(dpr);
  if (grid) {
    key +=
        QStringLiteral("/%1,%2,%3,%4").arg(grid->x()).arg(grid->y()).arg(grid->width()).arg(grid->height());
  }
  return key;
}

// Margins of a nine-slice grid in image pixels (source) and device pixels (target). Target
// margins that do not fit the target shrink in proportion.
void gridMargins(const Texture& t, const QRectF& grid, QSize target, double dpr, QMargins& source,
                 QMargins& dest) {
  QSizeF logical = t.size();
  double l = grid.left();
  double top = grid.top();
  double r = std::max(0.0, logical.width() - grid.right());
  double b = std::max(0.0, logical.height() - grid.bottom());
  // A scale that is not positive counts as 1, which avoids dividing by zero.
  double s = t.scale() > 0 ? t.scale() : 1;
  source = QMargins(static_cast<int>(std::lround(l / s)), static_cast<int>(std::lround(top / s)),
                    static_cast<int>(std::lround(r / s)), static_cast<int>(std::lround(b / s)));
  // Take left and right margins of 5, scale 0.5 and pixel ratio 2: the source margins are 10
  // pixels each and the target needs 20 in all. A target 16 wide gives fx = 0.8, so each target
  // margin becomes 8.
  double fx = (l + r) * dpr > target.width() ? target.width() / ((l + r) * dpr) : 1;
  double fy = (top + b) * dpr > target.height() ? target.height() / ((top + b) * dpr) : 1;
  dest = QMargins(static_cast<int>(std::lround(l * dpr * fx)), static_cast<int>(std::lround(top * dpr * fy)),
                  static_cast<int>(std::lround(r * dpr * fx)), static_cast<int>(std::lround(b * dpr * fy)));
}

}  // namespace

void SkinPixmapCache::clear() {
  entries_.clear();
}

QImage SkinPixmapCache::tint(const QImage& image, const QColor& colour) {
  // This format stores 32 bits per pixel, which the QRgb access below depends on. Writing to the
  // copy leaves the caller's image unchanged.
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const unsigned cr = static_cast<unsigned>(colour.red());
  const unsigned cg = static_cast<unsigned>(colour.green());
  const unsigned cb = static_cast<unsigned>(colour.blue());
  const unsigned ca = static_cast<unsigned>(colour.alpha());
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb p = line[x];
      // Premultiplied channels times the colour stay premultiplied (each factor is at most 1).
      unsigned a = qAlpha(p) * ca / 255;
      // The tint's alpha scales the colour channels too. Opaque white tinted with (255, 0, 0, 128)
      // gives alpha 128, red 128 and no green or blue.
      unsigned r = qRed(p) * cr / 255 * ca / 255;
      unsigned g = qGreen(p) * cg / 255 * ca / 255;
      unsigned b = qBlue(p) * cb / 255 * ca / 255;
      line[x] = qRgba(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
    }
  }
  return out;
}

QPixmap SkinPixmapCache::pixmap(const Texture& texture, const std::optional<QRectF>& grid,
                                const QColor& colour, QSize deviceSize, double dpr) {
  if (texture.isNull() || deviceSize.isEmpty()) return {};
  const QString key = keyOf(texture, grid, colour, deviceSize, dpr);
  auto it = entries_.constFind(key);
  if (it != entries_.constEnd()) return it.value();
  QPixmap out = render(texture, grid, colour, deviceSize, dpr);
  ++created_;
  // When the table is full everything is dropped, rather than the oldest entry. Pixmaps already
  // handed out stay valid because QPixmap shares its data by reference count.
  if (entries_.size() >= static_cast<qsizetype>(MAX_ENTRIES)) entries_.clear();
  entries_.insert(key, out);
  return out;
}

QPixmap SkinPixmapCache::render(const Texture& texture, const std::optional<QRectF>& grid,
                                const QColor& colour, QSize deviceSize, double dpr) {
  if (texture.isNull() || deviceSize.isEmpty()) return {};
  QImage source = texture.image().copy(texture.region());
  if (colour.isValid()) source = tint(source, colour);
  const QPixmap sourcePixmap = QPixmap::fromImage(source);
  QPixmap out(deviceSize);
  // A new QPixmap has undefined contents, which would show through translucent parts of the
  // source.
  out.fill(Qt::transparent);
  {
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (grid) {
      QMargins from;
      QMargins to;
      gridMargins(texture, *grid, deviceSize, dpr, from, to);
      qDrawBorderPixmap(&p, QRect(QPoint(0, 0), deviceSize), to, sourcePixmap, sourcePixmap.rect(), from,
                        QTileRules(Qt::StretchTile));
    } else {
      p.drawPixmap(QRect(QPoint(0, 0), deviceSize), sourcePixmap);
    }
  }
  // Set after painting, so that the drawing above works in device pixels; set earlier, it would
  // scale the painter's coordinates.
  out.setDevicePixelRatio(dpr);
  return out;
}

}  // namespace abacor::kit
