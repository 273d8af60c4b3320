// One frame of a 40 x 40 flat, transparent speed button with a 32 x 32 glyph standing on a
// parent with a tiled wallpaper, once the button's image cache is warm, against a reference
// that draws the same part of the wallpaper and a pre-masked glyph pixmap with a plain QPainter.
// The button is measured on a parent that offers its surface (TParentSurface) and on a plain
// parent, which the button renders through QWidget::render.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "toolbar/speed_button.h"

namespace zorvelt {
namespace {

constexpr QPoint kButtonPos(59, 3);

QImage WallpaperTile() {
  QImage tile(56, 56, QImage::Format_RGB32);
  for (int y = 0; y < 56; ++y) {
    for (int x = 0; x < 56; ++x) {
      const int shade = ((x * 7 + y * 13) ^ (x * y)) % 40;
      tile.setPixel(x, y, qRgb(150 + shade, 190 + shade / 2, 235));
    }
  }
  return tile;
}

// White background (the transparent colour), a yellow box, a black outline and a navy mark.
QImage Glyph() {
  QImage glyph(32, 32, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  QPainter painter(&glyph);
  painter.fillRect(6, 4, 22, 22, QColor(255, 255, 0));
  painter.setPen(Qt::black);
  painter.drawRect(6, 4, 21, 21);
  painter.fillRect(10, 10, 12, 10, QColor(0, 0, 128));
  return glyph;
}

class TiledParent : public QWidget {
 public:
  TiledParent() : tile_(QPixmap::fromImage(WallpaperTile())) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), tile_);
  }
  QPixmap tile_;
};

class SurfaceParent : public TiledParent, public TParentSurface {
 public:
  void PaintSurface(QPainter& canvas, const QRect& rect) override {
    canvas.drawTiledPixmap(rect, tile_, rect.topLeft());
  }
};

template <typename Parent>
void PaintButton(benchmark::State& state) {
  Parent parent;
  parent.resize(200, 46);
  auto* button = new TSpeedButton(&parent);
  button->SetBounds(kButtonPos.x(), kButtonPos.y(), 40, 40);
  button->SetFlat(true);
  button->SetTransparent(true);
  button->SetGlyph(Glyph());
  QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter warm(&target);
    button->PaintTo(warm);
  }
  for (auto _ : state) {
    QPainter painter(&target);
    button->PaintTo(painter);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_SpeedButtonOnSurfaceParent(benchmark::State& state) {
  PaintButton<SurfaceParent>(state);
}
void BM_SpeedButtonOnPlainParent(benchmark::State& state) {
  PaintButton<TiledParent>(state);
}

void BM_Reference(benchmark::State& state) {
  const QPixmap tile = QPixmap::fromImage(WallpaperTile());
  QPixmap glyph = QPixmap::fromImage(Glyph());
  glyph.setMask(QBitmap::fromImage(Glyph().createMaskFromColor(qRgb(255, 255, 255))));
  QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.drawTiledPixmap(QRect(0, 0, 40, 40), tile, kButtonPos);
    painter.drawPixmap(4, 4, glyph);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}

BENCHMARK(BM_Reference);
BENCHMARK(BM_SpeedButtonOnSurfaceParent);
BENCHMARK(BM_SpeedButtonOnPlainParent);

}  // namespace
}  // namespace zorvelt

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
