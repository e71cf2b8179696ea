// abacor-gallery: a developer tool that shows every styled control of the kit in the
// calculator's theme, in either colour scheme. Not part of the app.
//
//   abacor-gallery                                   a window; F12 switches the scheme, A opens
//                                                    a modal alert
//   abacor-gallery --scheme solarized-light          start in that scheme
//   abacor-gallery --screenshots DIR                 writes DIR/gallery-<scheme>.png and
//                                                    gallery-<scheme>-alert.png (a modal alert
//                                                    over the page) for both schemes, then exits
//                                                    (works offscreen too)
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "calculator/ui/themes/AbacorCorvaneTheme.h"
#include "io/CorvaneEventType.h"
#include "kit/Alert.h"
#include "kit/ButtonGroup.h"
#include "kit/FontLibrary.h"
#include "kit/Header.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "kit/PopUpManager.h"
#include "kit/QtScheduler.h"
#include "kit/Radio.h"
#include "kit/ScrollContainer.h"
#include "kit/SkinPixmapCache.h"
#include "kit/Slider.h"
#include "kit/TextCallout.h"
#include "kit/ToggleButton.h"
#include "kit/ToggleGroup.h"
#include "kit/ValidationQueue.h"
#include "themes/ApplyStylesToTree.h"
#include "themes/ThemeManager.h"
#include "utils/timer/TimerUtil.h"

namespace {

using namespace abacor::kit;

// The returned group has no parent yet; each caller hands it on through addChild or setViewPort.
// Only horizontal rows get middle alignment, so controls of different heights in one row line up
// on their centres.
LayoutGroup* group(bool vertical, double gap) {
  auto* g = new LayoutGroup;
  std::shared_ptr<LinearLayout> layout;
  if (vertical) {
    layout = std::make_shared<VerticalLayout>();
  } else {
    layout = std::make_shared<HorizontalLayout>();
    layout->setVerticalAlign(VerticalAlign::Middle);
  }
  layout->setGap(gap);
  g->setLayout(layout);
  return g;
}

// The controls, one row per kind, in the states a still picture can show.
class Gallery : public LayoutGroup {
 public:
  Gallery() : popUps_(this) {
    auto v = std::make_shared<VerticalLayout>();
    v->setGap(10);
    v->setPadding(Padding::all(12));
    v->setHorizontalAlign(HorizontalAlign::Left);
    setLayout(v);

    auto* header = new Header;
    header->setTitle("Gallery");
    // The page aligns its rows to the left, so the header asks for the full width itself.
    header->setLayoutData({.percentWidth = 100});
    addChild(header);

    auto* labels = group(false, 16);
    labels->addChild(new Label("Label"));
    auto* disabledLabel = new Label("Disabled label");
    disabledLabel->setEnabled(false);
    labels->addChild(disabledLabel);
    addChild(labels);

    auto* buttons = group(false, 8);
    buttons->addChild(new Button("Button"));
    auto* disabled = new Button("Disabled");
    disabled->setEnabled(false);
    buttons->addChild(disabled);
    auto* toggle = new ToggleButton("Toggle");
    buttons->addChild(toggle);
    auto* selected = new ToggleButton("Selected");
    selected->setSelected(true);
    buttons->addChild(selected);
    callOrigin_ = new Button("Callout origin");
    buttons->addChild(callOrigin_);
    addChild(buttons);

    auto* radios = group(false, 8);
    for (const char* name : {"deg", "rad", "grad"}) {
      auto* r = new Radio(name);
      // The radios share one group, which is a member rather than a local because the radios go on
      // using it after the constructor returns.
      r->setToggleGroup(&angles_);
      radios->addChild(r);
    }
    addChild(radios);

    auto* buttonGroup = new ButtonGroup;
    buttonGroup->setButtons({"One", "Two", "Three"});
    addChild(buttonGroup);

    auto* sliders = group(false, 24);
    auto* slider = new Slider;
    slider->setRange(0, 10);
    slider->setStep(1);
    slider->setValue(7);
    sliders->addChild(slider);
    auto* horizontal = new Slider;
    horizontal->setDirection(Qt::Horizontal);
    horizontal->setRange(0, 10);
    horizontal->setValue(3);
    sliders->addChild(horizontal);
    addChild(sliders);

    auto* scroller = new ScrollContainer;
    scroller->setVerticalScrollPolicy(ScrollPolicy::Off);
    scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
    scroller->setVerticalWheelScrollsHorizontally(true);
    auto* row = group(false, 4);
    // The 29 gaps of 4 take 116 of the 360 wide scroller, leaving about 8 for each of the 30
    // labels, so the row overflows and there is something to scroll.
    for (int i = 0; i < 30; ++i) row->addChild(new Label(QString("cell%1").arg(i)));
    scroller->setViewPort(row);
    scroller->setExplicitWidth(360);
    addChild(scroller);
  }

  // The pop-ups open once the theme has styled the tree, so they measure with its fonts.
  void openCallout() {
    auto* callout = new TextCallout;
    callout->setText("A text callout below its origin");
    callout->setOrigin(callOrigin_);
    callout->setSupportedPositions(CALLOUT_BOTTOM);
    // Clicks elsewhere on the page leave the callout open, so it stays on show beside the other
    // controls.
    callout->setCloseOnTouchBeganOutside(false);
    callout->showIn(popUps_);
  }
  // A modal alert over the page (its overlay dims everything else); a button closes it.
  void openAlert() {
    Alert* alert = Alert::show(popUps_, "Alert",
                               "A message that wraps inside the alert's maximum width, over a tinted body.",
                               {"Cancel", "OK"});
    alert->setMaxWidth(320);
    alert_ = alert;
  }
  void closeAlert() {
    // alert_ is a QPointer and turns null when the alert object is destroyed, so calling this
    // after a button has dismissed and deleted it does nothing.
    if (alert_) alert_->close();
  }

 private:
  PopUpManager popUps_;
  ToggleGroup angles_;
  Button* callOrigin_ = nullptr;
  QPointer<Alert> alert_;
};

class GalleryWindow : public QWidget {
 public:
  GalleryWindow(abacor::themes::ThemeManager& themes, QString scheme)
      : themes_(themes), scheme_(std::move(scheme)) {
    setWindowTitle("abacor-gallery");
    gallery_ = new Gallery;
    gallery_->setParent(this);
    // A scheme change reaches the widgets through this listener, which is why setScheme does not
    // restyle anything itself. The lambda captures the window, and themes_ is only a reference, so
    // the manager has to outlive the window.
    themes_.addEventListener(abacor::CorvaneEventType::VALIDATE, [this](const std::any&) { restyle(); });
  }
  // Applies the styles first and validates last, so the layout is measured with the new fonts and
  // sizes. Call it again after adding controls such as a pop-up, because the pass only reaches
  // what is in the tree at that moment.
  void restyle() {
    abacor::themes::applyStylesToTree(*this);
    setPalette(QPalette(QApplication::palette()));
    validateNow();
  }
  // Needs a theme to be set already; main calls setTheme before anything can get here.
  void setScheme(const QString& scheme) {
    scheme_ = scheme;
    themes_.theme()->setColorSchemeName(scheme.toStdString());
  }
  const QString& scheme() const { return scheme_; }
  Gallery* gallery() const { return gallery_; }
  abacor::themes::ThemeManager& themes() const { return themes_; }

 protected:
  // The window has no layout object, so the gallery is fitted to it by hand on each resize.
  void resizeEvent(QResizeEvent*) override { gallery_->setGeometry(rect()); }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_A) gallery_->openAlert();
    // Any scheme other than solarized-dark switches to solarized-dark, so a window started in
    // another scheme goes there first and alternates between the two from then on.
    if (e->key() == Qt::Key_F12)
      setScheme(scheme_ == "solarized-dark" ? "solarized-light" : "solarized-dark");
  }

 private:
  abacor::themes::ThemeManager& themes_;
  QString scheme_;
  Gallery* gallery_;
};

// Waits until the scheme switch has validated (20 ms coalescing) and the tree is redrawn.
void settle() {
  // Events have to be pumped here because in screenshot mode app.exec never runs. Ten passes with
  // a 10 ms timer come to a nominal 100 ms, several times the coalescing delay.
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QTimer t;
    t.start(10);
    while (t.remainingTime() > 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  // Flushes what the last events queued, so a grab straight after this sees a finished layout.
  validateNow();
}

// Returns the process exit code: 0 when all four pictures are written, 1 at the first that fails.
// A directory that could not be created also shows up as a failed save.
int screenshots(GalleryWindow& window, const QString& dir) {
  QDir().mkpath(dir);
  for (const char* scheme : {"solarized-dark", "solarized-light"}) {
    // Taken before the switch, so both counts printed for a scheme start from here. With 40
    // before, 52 after the plain picture and 55 after the alert, the lines say 12 and 15, not 12
    // and 3.
    const std::size_t before = window.themes().skinPixmaps().pixmapsCreated();
    window.setScheme(scheme);
    settle();
    // The plain page comes first, as the alert then stays open until the end of the pass.
    for (bool alert : {false, true}) {
      if (alert) {
        window.gallery()->openAlert();
        // The alert was created after the last style pass, so it needs one of its own before the
        // picture.
        window.restyle();
        settle();
      }
      QString file = QDir(dir).filePath(QString("gallery-%1%2.png").arg(scheme, alert ? "-alert" : ""));
      if (!window.grab().save(file)) {
        std::fprintf(stderr, "abacor-gallery: cannot write %s\n", qPrintable(file));
        return 1;
      }
      std::printf("%s (%zu skin pixmaps made)\n", qPrintable(file),
                  window.themes().skinPixmaps().pixmapsCreated() - before);
    }
    // Without this the alert would still cover the next scheme's plain picture.
    window.gallery()->closeAlert();
    settle();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Every styled control of the kit, in the calculator's theme.");
  options.addHelpOption();
  options.addOption({"scheme", "Colour scheme to start with.", "name", "solarized-dark"});
  options.addOption(
      {"screenshots", "Write gallery-<scheme>.png for both schemes into dir, then exit.", "dir"});
  options.process(app);
  // Qt's font database needs the application object, so this comes after app and before anything
  // is measured.
  FontLibrary::registerFonts();

  // The order of these locals matters: they are destroyed in reverse, so the window goes before
  // the manager it refers to, and the manager with its theme before the timers that theme was
  // given.
  QtScheduler scheduler;
  abacor::TimerUtil timers(scheduler);
  abacor::themes::ThemeManager themes;
  const QString scheme = options.value("scheme");
  GalleryWindow window(themes, scheme);
  window.resize(800, 640);
  // The screen size given to the theme repeats the window's 800 by 640; change both together.
  themes.setTheme(std::make_unique<abacor::AbacorCorvaneTheme>(
      timers, abacor::themes::ScreenInfo::forWindow(800, 640), "rounded", scheme.toStdString()));
  window.restyle();
  window.show();
  window.gallery()->openCallout();
  // The callout did not exist during the first restyle, so a second one styles it.
  window.restyle();
  if (options.isSet("screenshots")) return screenshots(window, options.value("screenshots"));
  return app.exec();
}
