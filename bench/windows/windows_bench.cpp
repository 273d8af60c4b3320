// The window services at scale, on the offscreen platform with the application's own forms.
//
// BM_OpenNthWindow/n: with n - 1 horoscope windows open, the choice dialog's ShowPair opens the
// n-th (it first looks for an open window with the pair's title, then creates one through
// CreateHoroscopeWindow), and the events that follow are handled. The n-th window is destroyed
// outside the timing, so every iteration opens the n-th again.
//
// BM_<command>/n: one window menu command, run through its menu item, on n open windows, with the
// events that follow. The windows are made and removed outside the timing.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <memory>

#include "ui/application.h"
#include "ui/choise_form.h"
#include "ui/main_form.h"
#include "ui/vuzo_zad_form.h"
#include "ui/window_services.h"

namespace zorvelt {
namespace {

constexpr int kPartner1Sign = 0;  // "Овен"
constexpr int kPartner2Sign = 4;  // "Лев"

void HandleEvents() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Windows with titles no pair has, as CreateHoroscopeWindow makes them for the choice dialog.
void OpenWindows(int count) {
  for (int i = 0; i < count; ++i)
    CreateHoroscopeWindow(ChoiseForm, QStringLiteral("Окно %1").arg(i), QStringLiteral("Текст"));
  HandleEvents();
}

void CloseAllDocuments() {
  while (QWidget* document = ActiveDocument()) DestroyDocument(document);
  while (QWidget* document = DocumentAt(0)) DestroyDocument(document);
  HandleEvents();
}

void RunMenuItem(const char* name) {
  MainForm->MenuItem(QString::fromLatin1(name))->trigger();
  HandleEvents();
}

void BM_OpenNthWindow(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TChoiseForm& dialog = *ChoiseForm;
  TChoiseForm::SelectEntry(dialog.SZnak1, kPartner1Sign);
  TChoiseForm::SelectEntry(dialog.SZnak2, kPartner2Sign);
  OpenWindows(n - 1);
  for (auto _ : state) {
    dialog.ShowPair();
    HandleEvents();
    state.PauseTiming();
    if (DocumentCount() != n) state.SkipWithError("the n-th window did not open");
    DestroyDocument(ActiveDocument());
    HandleEvents();
    state.ResumeTiming();
  }
  CloseAllDocuments();
}
BENCHMARK(BM_OpenNthWindow)
    ->Arg(5)
    ->Arg(144)
    ->Arg(1000)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// Runs `item` on n open windows; `prepare` runs on them first, outside the timing.
void RunCommand(benchmark::State& state, const char* item, const char* prepare = nullptr) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    OpenWindows(n);
    if (prepare) RunMenuItem(prepare);
    state.ResumeTiming();
    RunMenuItem(item);
    state.PauseTiming();
    CloseAllDocuments();
    state.ResumeTiming();
  }
}

// "Свернуть все"
void BM_MinimizeAll(benchmark::State& state) {
  RunCommand(state, "N14");
}
// "Восстановить все", on windows all minimized.
void BM_RestoreAll(benchmark::State& state) {
  RunCommand(state, "N16", "N14");
}
// "Каскадом"
void BM_Cascade(benchmark::State& state) {
  RunCommand(state, "N9");
}
// "Черепицей"
void BM_Tile(benchmark::State& state) {
  RunCommand(state, "N10");
}
// "Закрыть все"
void BM_CloseAll(benchmark::State& state) {
  RunCommand(state, "N17");
}
BENCHMARK(BM_MinimizeAll)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreAll)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cascade)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tile)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseAll)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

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
