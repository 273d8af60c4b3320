// OK with "Все" checked in the choice dialog: twelve new horoscope windows in the main window,
// with their lookup, creation, filling, activation and menu update, and the events that follow
// (layout and painting on the offscreen platform). The reference puts twelve bare
// QMdiSubWindows with a read-only QPlainTextEdit holding the same twelve texts into the document
// area of a main window of the same size and handles the same events. Windows are removed outside
// the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <memory>

#include "core/compatibility.h"
#include "core/zodiac.h"
#include "ui/application.h"
#include "ui/bit_btn.h"
#include "ui/choise_form.h"
#include "ui/main_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

constexpr int kPartner2Sign = 4;  // "Лев"

void CloseAllDocuments() {
  while (QWidget* document = DocumentAt(0)) DestroyDocument(document);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

void BM_AllSignsOk(benchmark::State& state) {
  TChoiseForm& dialog = *ChoiseForm;
  TChoiseForm::SelectEntry(dialog.SZnak2, kPartner2Sign);
  dialog.CheckAll->setChecked(true);
  dialog.CheckAllClick(dialog.CheckAll);
  for (auto _ : state) {
    dialog.BitBtn2->click();
    QApplication::processEvents();
    state.PauseTiming();
    if (DocumentCount() != 12) state.SkipWithError("not twelve windows");
    CloseAllDocuments();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllSignsOk)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TwelveBareSubWindows(benchmark::State& state) {
  QStringList bodies;
  for (int sign = 0; sign < 12; ++sign) {
    const std::vector<std::string>& lines = CompatibilityTexts();
    const std::size_t j = FindPairLine(lines, MakePairKey(MakePairNumber(sign, kPartner2Sign)));
    bodies.append(QString::fromStdString(DecodeWindows1251(ExtractPairBody(lines.at(j)))));
  }
  // A main window of its own, the same size as the application's: the window services keep
  // track of what their document area activates, and these windows are none of theirs.
  QMainWindow frame;
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  frame.setGeometry(MainForm->geometry());
  frame.show();
  QApplication::processEvents();
  for (auto _ : state) {
    for (const QString& body : bodies) {
      auto* text = new QPlainTextEdit;
      text->setReadOnly(true);
      text->setPlainText(body);
      QMdiSubWindow* window = area->addSubWindow(text);
      window->setWindowTitle(QStringLiteral("Reference"));
      window->show();
      area->setActiveSubWindow(window);
    }
    QApplication::processEvents();
    state.PauseTiming();
    qDeleteAll(area->subWindowList());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TwelveBareSubWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace zorvelt

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::unique_ptr<zorvelt::ApplicationForms> forms = zorvelt::CreateApplicationForms();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
