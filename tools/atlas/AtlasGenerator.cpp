// Draws every texture of the base theme at design size (design density 264 dpi) and writes
// them as one PNG image and an XML map of named rectangles:
//
//   <TextureAtlas imagePath="atlas.png">
//     <SubTexture name="button-white" x="4" y="4" width="60" height="60"/>
//     …
//   </TextureAtlas>
//
//   abacor-atlas OUTPUT_DIR      writes OUTPUT_DIR/atlas.png and OUTPUT_DIR/atlas.xml
//   scripts/atlas                 rebuilds it and rewrites resources/themes/corvane
//
// The button shapes are 60 × 60 with the nine-slice grid x 15, y 15, width 30, height 30: a
// rounded rectangle (radius 10) inset by 3 pixels, so that keys laid out without gaps still
// show a thin seam. Corners and arrows are antialiased; at the desktop scale of 125 ÷ 264 a
// corner keeps a radius of about 5 screen pixels, and at device pixel ratio 2 the image is
// shown almost at its own size. "header-background" is a translucent shade that suits both
// schemes. Textures are separated by 4 transparent pixels so that
// smooth scaling never samples a neighbour.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int BUTTON_SIZE = 60;
constexpr double BUTTON_INSET = 3;
constexpr double BUTTON_RADIUS = 10;
constexpr double SELECTED_RING = 3;
constexpr int ARROW_BASE = 28;
constexpr int ARROW_DEPTH = 16;
constexpr int HEADER_WIDTH = 8;
constexpr int HEADER_HEIGHT = 88;
constexpr int GUTTER = 4;
constexpr int ATLAS_WIDTH = 256;

const QColor SELECTED_COLOR(0x2a, 0xa1, 0x98);

struct Texture {
  QString name;
  int width;
  int height;
  std::function<void(QPainter&)> draw;
  int x = 0;
  int y = 0;
};

QPainterPath buttonShape() {
  QPainterPath path;
  const double side = BUTTON_SIZE - 2 * BUTTON_INSET;
  path.addRoundedRect(QRectF(BUTTON_INSET, BUTTON_INSET, side, side), BUTTON_RADIUS, BUTTON_RADIUS);
  return path;
}

void drawButton(QPainter& painter, const QColor& fill) {
  painter.fillPath(buttonShape(), fill);
}

// The selected look: the tone with a ring of the selection colour just inside its edge.
void drawSelectedButton(QPainter& painter, const QColor& fill) {
  painter.fillPath(buttonShape(), SELECTED_COLOR);
  QPainterPath inner;
  const double inset = BUTTON_INSET + SELECTED_RING;
  const double side = BUTTON_SIZE - 2 * inset;
  const double radius = BUTTON_RADIUS - SELECTED_RING;
  inner.addRoundedRect(QRectF(inset, inset, side, side), radius, radius);
  painter.fillPath(inner, fill);
}

// A triangle whose apex points in the arrow's direction; the base side touches the callout.
void drawArrow(QPainter& painter, const QPolygonF& triangle) {
  QPainterPath path;
  path.addPolygon(triangle);
  path.closeSubpath();
  painter.fillPath(path, Qt::white);
}

// A neutral shade rather than a colour: the texture is not tinted, so it has to suit the dark
// and the light scheme alike.
void drawHeader(QPainter& painter) {
  painter.fillRect(QRect(0, 0, HEADER_WIDTH, HEADER_HEIGHT), QColor(0, 0, 0, 36));
  painter.fillRect(QRect(0, HEADER_HEIGHT - 2, HEADER_WIDTH, 2), QColor(0, 0, 0, 80));
}

std::vector<Texture> textures() {
  std::vector<Texture> list;
  auto button = [&](const QString& name, QColor color) {
    list.push_back({name, BUTTON_SIZE, BUTTON_SIZE, [color](QPainter& p) { drawButton(p, color); }});
  };
  auto selected = [&](const QString& name, QColor color) {
    list.push_back({name, BUTTON_SIZE, BUTTON_SIZE, [color](QPainter& p) { drawSelectedButton(p, color); }});
  };
  button("button-white", Qt::white);
  const struct {
    const char* name;
    QColor color;
  } tones[] = {{"_button-base02", QColor(0x07, 0x36, 0x42)},
               {"_button-base01", QColor(0x58, 0x6e, 0x75)},
               {"_button-base1", QColor(0x93, 0xa1, 0xa1)},
               {"_button-base2", QColor(0xee, 0xe8, 0xd5)}};
  for (const auto& tone : tones) button(tone.name, tone.color);
  for (const auto& tone : tones) selected(QString(tone.name) + "-selected", tone.color);
  const double b = ARROW_BASE, d = ARROW_DEPTH;
  list.push_back({"callout-arrow-top", ARROW_BASE, ARROW_DEPTH, [=](QPainter& p) {
                    drawArrow(p, {{0, d}, {b / 2, 0}, {b, d}});
                  }});
  list.push_back({"callout-arrow-bottom", ARROW_BASE, ARROW_DEPTH, [=](QPainter& p) {
                    drawArrow(p, {{0, 0}, {b / 2, d}, {b, 0}});
                  }});
  list.push_back({"callout-arrow-left", ARROW_DEPTH, ARROW_BASE, [=](QPainter& p) {
                    drawArrow(p, {{d, 0}, {0, b / 2}, {d, b}});
                  }});
  list.push_back({"callout-arrow-right", ARROW_DEPTH, ARROW_BASE, [=](QPainter& p) {
                    drawArrow(p, {{0, 0}, {d, b / 2}, {0, b}});
                  }});
  list.push_back({"header-background", HEADER_WIDTH, HEADER_HEIGHT, drawHeader});
  return list;
}

// Shelf packing in the listed order; returns the image height.
int place(std::vector<Texture>& list) {
  int x = GUTTER, y = GUTTER, rowHeight = 0;
  for (Texture& t : list) {
    if (x + t.width + GUTTER > ATLAS_WIDTH) {
      x = GUTTER;
      y += rowHeight + GUTTER;
      rowHeight = 0;
    }
    t.x = x;
    t.y = y;
    x += t.width + GUTTER;
    rowHeight = std::max(rowHeight, t.height);
  }
  return y + rowHeight + GUTTER;
}

bool writeMap(const QString& path, const std::vector<Texture>& list) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"atlas.png\">\n";
  for (const Texture& t : list)
    out << "  <SubTexture name=\"" << t.name << "\" x=\"" << t.x << "\" y=\"" << t.y << "\" width=\""
        << t.width << "\" height=\"" << t.height << "\"/>\n";
  out << "</TextureAtlas>\n";
  return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: abacor-atlas OUTPUT_DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  std::vector<Texture> list = textures();
  const int height = place(list);
  QImage image(ATLAS_WIDTH, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Texture& t : list) {
    painter.save();
    painter.translate(t.x, t.y);
    painter.setClipRect(QRect(0, 0, t.width, t.height));
    t.draw(painter);
    painter.restore();
  }
  painter.end();
  if (!image.save(dir + "/atlas.png", "PNG")) {
    std::fprintf(stderr, "abacor-atlas: cannot write %s/atlas.png\n", argv[1]);
    return 1;
  }
  if (!writeMap(dir + "/atlas.xml", list)) {
    std::fprintf(stderr, "abacor-atlas: cannot write %s/atlas.xml\n", argv[1]);
    return 1;
  }
  return 0;
}
