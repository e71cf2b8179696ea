#include <QImage>
#include <QPainter>

#include "kit/FontLibrary.h"
#include "kit/Label.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

class LabelTest : public test::UiTest {
 protected:
  static QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
  }
  // What the label paints (its own drawing only) and what drawText paints in the same box.
  static QImage painted(Label& label) {
    QImage image = blank(label.size());
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  static QImage drawn(const Label& label) {
    QImage image = blank(label.size());
    const TextFormat& f = label.currentTextFormat();
    const Padding& pad = label.padding();
    QPainter p(&image);
    p.setFont(f.font);
    p.setPen(f.color);
    p.drawText(QRectF(label.rect()).adjusted(pad.left, pad.top, -pad.right, -pad.bottom),
               textFlags(f, label.wordWrap()), label.text());
    return image;
  }
};

// A label shapes a text it paints again and paints from that: what it paints is what drawText
// paints for its text, format and box, also after each change of text, format, wrapping, size
// or state.
TEST_F(LabelTest, PaintsWhatDrawTextPaintsAfterEveryChange) {
  const TextFormat regular(FontLibrary::FAMILY, 16, QColor(0x586e75));
  Label label("DEG  RAD");
  label.setTextFormat(regular);
  label.setPadding(Padding::all(3));
  label.setDisabledTextFormat(TextFormat(FontLibrary::FAMILY, 12, QColor(0x93a1a1), true));
  test::showSized(label, 200, 150);
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"first paint", [] {}},
      {"text", [&] { label.setText(QString::fromUtf8("−1.5 × 10")); }},
      {"right, centred", [&] { label.setTextFormat(regular.withAlign(Qt::AlignRight | Qt::AlignVCenter)); }},
      {"wrapped",
       [&] {
         label.setWordWrap(true);
         label.setText(QStringLiteral("A long message that wraps across lines"));
       }},
      {"narrower", [&] { label.resize(120, 150); }},
      {"two lines",
       [&] {
         label.setWordWrap(false);
         label.setText(QStringLiteral("two\nlines here"));
         label.setTextFormat(regular.withAlign(Qt::AlignHCenter | Qt::AlignBottom));
       }},
      {"disabled", [&] { label.setEnabled(false); }},
  };
  for (const Step& step : steps) {
    step.change();
    const QImage want = drawn(label);
    ASSERT_NE(want, blank(label.size())) << step.what;
    validateNow();
    // The first paint of a text and the later ones, drawn from its shape.
    EXPECT_EQ(painted(label), want) << step.what;
    EXPECT_EQ(painted(label), want) << step.what << ", painted again";
    EXPECT_EQ(painted(label), want) << step.what << ", a third time";
  }
}

}  // namespace
}  // namespace abacor::kit
