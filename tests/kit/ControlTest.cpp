#include <QPainter>
#include <string>
#include <vector>

#include "kit/Button.h"
#include "kit/Control.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "kit/ToggleButton.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

class ControlTest : public test::UiTest {};

// Records its draw passes into a shared journal, optionally invalidating a control while painting.
class Probe : public LayoutGroup {
 public:
  Probe(std::string name, std::vector<std::string>& journal, QWidget* parent = nullptr)
      : LayoutGroup(parent), name_(std::move(name)), journal_(journal) {}
  Control* invalidateWhilePainting = nullptr;
  Control* invalidateWhileDrawing = nullptr;
  int drawsDuringPaint = 0;

 protected:
  void draw() override {
    if (isPainting()) ++drawsDuringPaint;
    if (invalidateWhileDrawing != nullptr) invalidateWhileDrawing->invalidate(INVALIDATION_FLAG_DATA);
    journal_.push_back(name_);
    LayoutGroup::draw();
  }
  void paintEvent(QPaintEvent* e) override {
    if (invalidateWhilePainting != nullptr) invalidateWhilePainting->invalidate(INVALIDATION_FLAG_DATA);
    LayoutGroup::paintEvent(e);
  }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

TEST_F(ControlTest, OnePassValidatesParentsBeforeChildrenOnce) {
  std::vector<std::string> journal;
  Probe root("root", journal);
  auto* mid = new Probe("mid", journal, &root);
  auto* leaf = new Probe("leaf", journal, mid);
  test::showSized(root, 50, 50);
  journal.clear();
  int passes = ValidationQueue::of(root).passCount();

  leaf->invalidate(Control::INVALIDATION_FLAG_DATA);  // queued first, but deepest
  root.invalidate(Control::INVALIDATION_FLAG_DATA);
  mid->invalidate(Control::INVALIDATION_FLAG_DATA);
  mid->invalidate(Control::INVALIDATION_FLAG_SIZE);
  EXPECT_TRUE(journal.empty());  // setters only mark
  QCoreApplication::processEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"root", "mid", "leaf"}));
  EXPECT_EQ(ValidationQueue::of(root).passCount(), passes + 1);
}

// Counts the events a queue is sent for its passes (its only events of a user type).
class PassEventCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() >= QEvent::User) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// A control that a parent marks while drawing (a key press that changes the formula) waits for
// the next round of the same pass, not for a pass of its own.
TEST_F(ControlTest, AControlMarkedDuringAPassIsValidatedInItWithoutASecondPassEvent) {
  std::vector<std::string> journal;
  Probe root("root", journal);
  auto* child = new Probe("child", journal, &root);
  test::showSized(root, 50, 50);
  ValidationQueue& queue = ValidationQueue::of(root);
  PassEventCounter passEvents;
  queue.installEventFilter(&passEvents);
  journal.clear();
  const int passes = queue.passCount();

  root.invalidateWhileDrawing = child;
  root.invalidate(Control::INVALIDATION_FLAG_DATA);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"root", "child"}));
  EXPECT_EQ(queue.passCount(), passes + 1);
  EXPECT_EQ(passEvents.count, 1);
  EXPECT_FALSE(child->isInvalid());
}

TEST_F(ControlTest, NothingValidatesInsideAPaint) {
  std::vector<std::string> journal;
  Probe root("root", journal);
  auto* child = new Probe("child", journal, &root);
  root.invalidateWhilePainting = child;
  test::showSized(root, 50, 50);
  root.repaint();
  EXPECT_EQ(child->drawsDuringPaint, 0);
  EXPECT_TRUE(child->isInvalid());
  QCoreApplication::processEvents();
  EXPECT_FALSE(child->isInvalid());
  EXPECT_EQ(child->drawsDuringPaint, 0);
}

// Each window validates its own tree; a view built on its own and then added to a window is
// validated with that window's tree, and the queue it had goes.
TEST_F(ControlTest, EveryWindowHasItsQueueAndAnAddedViewJoinsItsWindowsQueue) {
  std::vector<std::string> journal;
  Probe root("root", journal);
  Probe other("other", journal);
  test::showSized(root, 50, 50);
  test::showSized(other, 50, 50);
  EXPECT_NE(&ValidationQueue::of(root), &ValidationQueue::of(other));

  auto* view = new Probe("view", journal);
  auto* part = new Probe("part", journal, view);
  EXPECT_EQ(&ValidationQueue::of(*part), &ValidationQueue::of(*view));
  root.addChild(view);
  journal.clear();
  validateNow();
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
            (std::vector<std::string>{"root", "view", "part"}));
  EXPECT_FALSE(view->isInvalid());
  EXPECT_FALSE(part->isInvalid());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view->findChild<ValidationQueue*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
  EXPECT_EQ(&ValidationQueue::of(*part), &ValidationQueue::of(root));

  journal.clear();
  part->invalidate(Control::INVALIDATION_FLAG_DATA);
  other.invalidate(Control::INVALIDATION_FLAG_DATA);
  int otherPasses = ValidationQueue::of(other).passCount();
  ValidationQueue::of(root).validateNow();
  EXPECT_EQ(journal, std::vector<std::string>{"part"});
  EXPECT_EQ(ValidationQueue::of(other).passCount(), otherPasses);
  EXPECT_EQ(ValidationQueue::of(other).size(), 1u);
}

// A control that leaves the queue (destroyed before the pass) is skipped, the others are not.
TEST_F(ControlTest, AControlDestroyedWhileQueuedIsSkipped) {
  std::vector<std::string> journal;
  Probe root("root", journal);
  test::showSized(root, 50, 50);
  std::vector<Probe*> probes;
  for (const char* name : {"p0", "p1", "p2", "p3", "p4"}) probes.push_back(new Probe(name, journal, &root));
  validateNow();
  journal.clear();
  for (Probe* p : probes) p->invalidate(Control::INVALIDATION_FLAG_DATA);
  delete probes[1];
  delete probes[3];
  EXPECT_EQ(ValidationQueue::of(root).size(), 3u);
  validateNow();
  EXPECT_EQ(journal, (std::vector<std::string>{"p0", "p2", "p4"}));
  EXPECT_EQ(ValidationQueue::of(root).size(), 0u);
}

TEST_F(ControlTest, StyleProviderLookupOwnThenClassThenBaseClassThenGlobal) {
  std::vector<std::string> applied;
  styles.forClass<Button>().setDefaultStyleFunction([&](Control&) { applied.push_back("button"); });
  LayoutGroup root;  // names the providers of its tree
  root.setStyleProviders(&styles);
  auto* toggle = new ToggleButton;  // no slot of its own: its base class's
  root.addChild(toggle);
  EXPECT_EQ(StyleProviders::of(*toggle), &styles);
  EXPECT_EQ(StyleProviders::of(ToggleButton()), nullptr);  // outside the tree: none
  toggle->applyStyles();
  EXPECT_EQ(applied, std::vector<std::string>{"button"});

  styles.forClass<ToggleButton>().setDefaultStyleFunction([&](Control&) { applied.push_back("toggle"); });
  toggle->applyStyles();
  EXPECT_EQ(applied.back(), "toggle");

  StyleNameFunctionStyleProvider own;
  own.setDefaultStyleFunction([&](Control&) { applied.push_back("own"); });
  toggle->setStyleProvider(&own);
  toggle->applyStyles();
  EXPECT_EQ(applied.back(), "own");

  auto* plain = new Control;
  root.addChild(plain);
  EXPECT_EQ(plain->styleProvider(), nullptr);
  auto global = std::make_shared<StyleNameFunctionStyleProvider>();
  global->setDefaultStyleFunction([&](Control&) { applied.push_back("global"); });
  styles.setGlobal(global);
  plain->applyStyles();
  EXPECT_EQ(applied.back(), "global");

  styles.clear();
  EXPECT_EQ(plain->styleProvider(), nullptr);
  EXPECT_EQ(Button().styleProvider(), nullptr);
}

TEST_F(ControlTest, NamedStylesRunInOrderInsteadOfTheClassStyleAndReapplyOnNameChanges) {
  std::vector<std::string> applied;
  auto& p = styles.forClass<Button>();
  p.setDefaultStyleFunction([&](Control&) { applied.push_back("button"); });
  p.setFunctionForStyleName("key-main", [&](Control&) { applied.push_back("key-main"); });
  p.setFunctionForStyleName("font-small", [&](Control&) { applied.push_back("font-small"); });
  Button b;
  b.setStyleProviders(&styles);
  b.addStyleName("key-main");
  b.addStyleName("unknown");
  b.addStyleName("font-small");
  EXPECT_TRUE(applied.empty());  // styles come with the first validation
  b.validate();
  // Names with functions replace the class's default function.
  EXPECT_EQ(applied, (std::vector<std::string>{"key-main", "font-small"}));
  b.validate();
  EXPECT_EQ(applied.size(), 2u);  // nothing dirty, nothing re-applied

  applied.clear();
  b.removeStyleName("font-small");
  b.addStyleName("key-main");  // already there: no change
  validateNow();
  EXPECT_EQ(applied, (std::vector<std::string>{"key-main"}));

  applied.clear();
  b.removeStyleName("key-main");  // only a name without a function is left: the default
  validateNow();
  EXPECT_EQ(applied, (std::vector<std::string>{"button"}));
}

TEST_F(ControlTest, AChildsNewMeasurementRelaysOutItsParentInTheSamePass) {
  LayoutGroup root;
  auto layout = std::make_shared<HorizontalLayout>();
  root.setLayout(layout);
  auto* a = new Button("a");
  auto* b = new Button("b");
  root.addChild(a);
  root.addChild(b);
  a->setMinWidth(30);
  b->setMinWidth(30);
  test::showSized(root, 200, 40);
  EXPECT_EQ(b->x(), 30);
  a->setMinWidth(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(b->x(), 50);
}

// What a parent's look sets on its parts must survive the parts' own looks, from the first
// frame on as after a re-style (children first).
TEST_F(ControlTest, FirstStylingRunsChildrenBeforeTheirParent) {
  std::vector<std::string> order;
  styles.forClass<Label>().setDefaultStyleFunction([&](Control& c) {
    order.push_back("label");
    static_cast<Label&>(c).setTextFormat(TextFormat("DejaVuSansMono", 13, Qt::black));
  });
  styles.forClass<LayoutGroup>().setDefaultStyleFunction([&](Control& c) {
    order.push_back("group");
    for (QWidget* w : static_cast<LayoutGroup&>(c).items()) {
      static_cast<Label*>(w)->setTextFormat(TextFormat("DejaVuSansMono", 10, Qt::red));
    }
  });
  LayoutGroup parent;
  parent.setStyleProviders(&styles);
  auto* part = new Label("part");
  parent.addChild(part);
  test::showSized(parent, 50, 50);
  EXPECT_EQ(order, (std::vector<std::string>{"label", "group"}));
  EXPECT_EQ(part->textFormat().font.pixelSize(), 10);
}

}  // namespace
}  // namespace abacor::kit
