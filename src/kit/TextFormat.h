#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace abacor::kit {

// How a text is drawn: font, colour and alignment in its box. A small value (QFont shares its
// data), so formats from a theme's cache are copied into controls freely.
//
//   TextFormat f("DejaVuSansMono", 13, QColor(0xeee8d5), /*bold=*/true);  // left, top
//   label.setTextFormat(f.withAlign(Qt::AlignRight | Qt::AlignTop));
struct TextFormat {
  QFont font;
  QColor color{Qt::black};
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;

  TextFormat() = default;
  TextFormat(const QString& family, int pixelSize, const QColor& textColor, bool bold = false,
             bool italic = false)
      : font(family), color(textColor) {
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
  }

  TextFormat withAlign(Qt::Alignment a) const {
    TextFormat f = *this;
    f.align = a;
    return f;
  }
  TextFormat withColor(const QColor& c) const {
    TextFormat f = *this;
    f.color = c;
    return f;
  }

  bool operator==(const TextFormat& o) const {
    return font == o.font && color == o.color && align == o.align;
  }
  bool operator!=(const TextFormat& o) const { return !(*this == o); }
};

}  // namespace abacor::kit
