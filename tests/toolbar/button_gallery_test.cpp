// Renders speed buttons in every look, both border styles, flat and not, transparent over a
// wallpaper, with and without caption and drop-down mark, into a PNG for looking at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <memory>

#include "toolbar/speed_button.h"

namespace zorvelt {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// A 32 x 32 sixteen-colour picture on white (its transparent colour): a yellow box with a black
// outline, olive shading and a navy arrow, so that greying and embossing both show.
QImage GalleryGlyph() {
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(kWhite);
  QPainter painter(&glyph);
  painter.fillRect(4, 6, 22, 22, QColor(128, 128, 0));
  painter.fillRect(6, 4, 22, 22, QColor(255, 255, 0));
  painter.setPen(QColor(0, 0, 0));
  painter.drawRect(6, 4, 21, 21);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  painter.drawPolygon(QPolygon({QPoint(11, 10), QPoint(23, 15), QPoint(11, 20)}));
  painter.fillRect(8, 12, 4, 6, QColor(0, 0, 128));
  return glyph;
}

// The parent's surface: a small blue checker wallpaper.
class Wallpaper : public QWidget {
 public:
  static QRgb Colour(int x, int y) { return ((x / 4 + y / 4) % 2) ? 0xFF9CC4E4u : 0xFF5A8AC8u; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) tile.setPixel(x, y, Colour(x, y));
    }
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(tile));
  }
};

enum class State { kUp, kHover, kPressed, kLatched, kDisabled };

TEST(ButtonGallery, RendersEveryLookToPng) {
  auto window = std::make_unique<Wallpaper>();
  window->setGeometry(50, 50, 6 * 48 + 2 * 92 + 8, 4 * 56 + 8);
  QMenu menu;
  menu.addAction("one");
  const QImage glyph = GalleryGlyph();

  struct Column {
    State state;
    bool transparent;
    const char* caption;
    bool menu;
    int width;
  };
  const Column columns[] = {
      {State::kUp, false, "", false, 40},        {State::kHover, false, "", false, 40},
      {State::kPressed, false, "", false, 40},   {State::kLatched, false, "", false, 40},
      {State::kDisabled, false, "", false, 40},  {State::kUp, true, "", false, 40},
      {State::kHover, true, "&Exit", false, 84}, {State::kDisabled, false, "&Menu", true, 84},
  };
  std::vector<TSpeedButton*> pressed;
  TSpeedButton* transparent_button = nullptr;
  TSpeedButton* latched_button = nullptr;
  int row = 0;
  for (TButtonStyle style : {bsNew, bsWin31}) {
    for (bool flat : {false, true}) {
      int x = 8;
      int column_index = 0;
      for (const Column& column : columns) {
        auto* button = new TSpeedButton(window.get());
        button->SetBounds(x, 8 + row * 56, column.width, 40);
        button->SetStyle(style);
        button->SetFlat(flat);
        button->SetTransparent(column.transparent);
        button->SetGlyph(glyph);
        button->SetCaption(column.caption);
        if (*column.caption != '\0') button->SetLayout(blGlyphLeft);
        if (column.menu) button->SetDropDownMenu(&menu);
        // Last column: a caption and mark without a glyph on the bsNew rows.
        if (column_index == 7 && style == bsNew) button->SetGlyph(QImage());
        switch (column.state) {
          case State::kLatched:
            button->SetGroupIndex(1 + row);
            button->SetDown(true);
            if (!flat) latched_button = button;
            break;
          case State::kDisabled:
            button->SetEnabled(false);
            break;
          case State::kPressed:
            pressed.push_back(button);
            break;
          default:
            break;
        }
        if (column.transparent && flat && style == bsNew && column.state == State::kUp) {
          transparent_button = button;
        }
        x += column.width + 8;
        ++column_index;
      }
      ++row;
    }
  }
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (QObject* child : window->children()) {
    auto* button = qobject_cast<TSpeedButton*>(child);
    if (button == nullptr) continue;
    const int index = static_cast<int>((button->x() - 8) / 48);
    const bool hover = (index == 1 && button->width() == 40) || button->Caption() == "&Exit";
    if (hover) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
      QApplication::sendEvent(button, &enter);
    }
  }
  // Held down: a press without its release.
  for (TSpeedButton* button : pressed) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  }

  const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString path = QStringLiteral(ZORVELT_BUTTON_GALLERY_PNG);
  ASSERT_TRUE(image.save(path));
  EXPECT_EQ(QImage(path).size(), image.size());

  // The flat transparent button shows the wallpaper around its glyph.
  ASSERT_NE(transparent_button, nullptr);
  const QPoint corner = transparent_button->geometry().topLeft() + QPoint(1, 1);
  EXPECT_EQ(image.pixel(corner), Wallpaper::Colour(corner.x(), corner.y()));
  // The raised latched button shows the checker pattern, aligned to the button.
  ASSERT_NE(latched_button, nullptr);
  const QPoint inside = latched_button->geometry().topLeft() + QPoint(5, 4);
  EXPECT_EQ(image.pixel(inside), 0xFFC0C0C0u);
  EXPECT_EQ(image.pixel(inside + QPoint(1, 0)), kWhite);
  // The pressed non-flat new-style button has its black outer frame.
  EXPECT_EQ(image.pixel(pressed.front()->geometry().topLeft()), kBlack);

  for (TSpeedButton* button : pressed) {
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
  }
}

}  // namespace
}  // namespace zorvelt
