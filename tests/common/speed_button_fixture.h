// The speed button tests' window: a parent holding the buttons under test, shown and active so
// that hover tracking and the control under the cursor work; and the pictures they compare.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

#include "tests/common/pixel_colours.h"
#include "toolbar/speed_button.h"

namespace zorvelt::testing {

// A size x size glyph, black but for its white (transparent) bottom-left pixel.
inline QImage BlackGlyph(int size) {
  QImage glyph(size, size, QImage::Format_RGB32);
  glyph.fill(kBlack);
  glyph.setPixel(0, size - 1, kWhite);
  return glyph;
}

inline QImage Snapshot(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class SpeedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 200, 120);
  }
  void TearDown() override {
    QCursor::setPos(0, 0);
    window_.reset();
  }

  TSpeedButton* AddButton(QRect bounds) {
    auto* button = new TSpeedButton(window_.get());
    button->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return button;
  }
  void ShowActive() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  static void Enter(TSpeedButton* button) {
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
  }

  std::unique_ptr<QWidget> window_;
};

}  // namespace zorvelt::testing
