#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"

namespace abacor::kit::test {

// A fixture for UI tests: style providers of the test's own, which its windows name
// (Control::setStyleProviders).
class UiTest : public ::testing::Test {
 protected:
  StyleProviders styles;
};

// Shows a top-level widget at a size, waits until it is exposed and runs the validation pass.
inline void showSized(QWidget& w, int width, int height) {
  w.resize(width, height);
  w.show();
  (void)QTest::qWaitForWindowExposed(&w);
  validateNow();
}

// The colour of one pixel of what the widget draws (grab() at device pixel ratio 1).
inline QColor pixel(QWidget& w, QPoint p) {
  return w.grab().toImage().pixelColor(p);
}

// A touch with the mouse: press, optional move, release (QTest's QWidget overloads).
inline void tap(QWidget* w, QPoint p = {}) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p.isNull() ? w->rect().center() : p);
}

}  // namespace abacor::kit::test
