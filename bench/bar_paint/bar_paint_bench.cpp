// One full repaint of the main window's speed bar as its layout description gives it: 700 x 46,
// the tiled 56 x 56 wallpaper inside a lowered bevel, three flat transparent 40 x 40 buttons with
// 32 x 32 glyphs, their image caches warm. The reference draws the same thirteen tiles and three
// pre-masked glyph pixmaps with a plain QPainter. The ratio of the two is what is reported.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "toolbar/align_layout.h"
#include "toolbar/speed_bar.h"
#include "toolbar/speed_bar_reader.h"

namespace zorvelt {
namespace {

constexpr QSize kBar(700, 46);

// The main bar in a window laid out by alignment, its buttons' caches warm.
struct MainBar {
  MainBar() {
    auto* layout = new TAlignLayout(&window);
    const TNotifyEvent none = [](QObject*) {};
    bar = TSpeedBarReader(&window, {{"N3Click", none}, {"N7Click", none}, {"N13Click", none}})
              .Read(QStringLiteral(":/layouts/speed_bar.xml"), &window);
    layout->AddControl(bar, bar->Align());
    window.resize(kBar.width(), 400);
    layout->setGeometry(QRect(0, 0, kBar.width(), 400));
    QImage warm(kBar, QImage::Format_ARGB32_Premultiplied);
    bar->render(&warm);
  }
  QWidget window;
  TSpeedBar* bar = nullptr;
};

// The parts of one repaint: the bar's own face, and the three buttons painting themselves.
void BM_BarFaceOnly(benchmark::State& state) {
  MainBar main;
  QImage target(kBar, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    main.bar->PaintSurface(painter, main.bar->rect());
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_ButtonsOnly(benchmark::State& state) {
  MainBar main;
  const QList<TSpeedButton*> buttons = main.bar->findChildren<TSpeedButton*>();
  QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (TSpeedButton* button : buttons) {
      QPainter painter(&target);
      button->PaintTo(painter);
    }
    benchmark::DoNotOptimize(target.constBits());
  }
}

// The repaint the window system asks for: the shown bar repaints synchronously into the
// window's backing store.
void BM_SpeedBarScreenRepaint(benchmark::State& state) {
  MainBar main;
  main.window.show();
  QApplication::processEvents();
  for (auto _ : state) main.bar->repaint();
  main.window.hide();
}

void BM_SpeedBarRepaint(benchmark::State& state) {
  QWidget window;
  auto* layout = new TAlignLayout(&window);
  const TNotifyEvent none = [](QObject*) {};
  TSpeedBar* bar =
      TSpeedBarReader(&window, {{"N3Click", none}, {"N7Click", none}, {"N13Click", none}})
          .Read(QStringLiteral(":/layouts/speed_bar.xml"), &window);
  layout->AddControl(bar, bar->Align());
  window.resize(kBar.width(), 400);
  layout->setGeometry(QRect(0, 0, kBar.width(), 400));
  QImage target(kBar, QImage::Format_ARGB32_Premultiplied);
  bar->render(&target);  // warms the buttons' image caches
  for (auto _ : state) {
    bar->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_Reference(benchmark::State& state) {
  const QPixmap tile(QStringLiteral(":/toolbar/wallpaper.xpm"));
  QPixmap glyphs[3];
  const char* names[] = {":/toolbar/new_glyph.xpm", ":/toolbar/exit_glyph.xpm",
                         ":/toolbar/about_glyph.xpm"};
  for (int i = 0; i < 3; ++i) {
    const QImage image(QString::fromLatin1(names[i]));
    glyphs[i] = QPixmap::fromImage(image);
    glyphs[i].setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255))));
  }
  const int lefts[] = {11, 59, 115};
  QImage target(kBar, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setClipRect(QRect(1, 1, kBar.width() - 2, kBar.height() - 2));
    for (int i = 0; i <= (kBar.width() - 2) / 56; ++i) painter.drawPixmap(1 + 56 * i, 1, tile);
    for (int i = 0; i < 3; ++i) painter.drawPixmap(lefts[i] + 4, 3 + 4, glyphs[i]);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}

BENCHMARK(BM_Reference);
BENCHMARK(BM_SpeedBarRepaint);
BENCHMARK(BM_SpeedBarScreenRepaint);
BENCHMARK(BM_BarFaceOnly);
BENCHMARK(BM_ButtonsOnly);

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
