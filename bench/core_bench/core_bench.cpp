// Cost of one whole request (two dates -> signs -> pair number -> key -> line -> body -> UTF-8)
// against two references that take the same two dates to the pair number and index an array of
// the 78 precomputed bodies instead of searching the lines:
//   Reference      holds the bodies in Windows-1251 and decodes the one it picks, so it differs
//                  from the request only in the lookup (search and cut against an index);
//   ReferenceUtf8  holds them decoded already and copies the one it picks.
// Prints the time ratios at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/compatibility.h"
#include "core/zodiac.h"

namespace zorvelt {
namespace {

struct Date {
  int day;
  int monthIndex;
};

std::string Request(Date partner1, Date partner2) {
  const ZodiacSign sign1 = SignForDate(partner1.day, partner1.monthIndex);
  const ZodiacSign sign2 = SignForDate(partner2.day, partner2.monthIndex);
  return DecodeWindows1251(PairDescription(CompatibilityTexts(), MakePairNumber(sign1, sign2)));
}

// The 78 bodies in Windows-1251, as cut from their lines, and decoded.
struct Bodies {
  std::array<std::string, 78> windows1251;
  std::array<std::string, 78> utf8;
};

const Bodies& PrecomputedBodies() {
  static const Bodies bodies = [] {
    Bodies result;
    const std::vector<std::string>& lines = CompatibilityTexts();
    for (int n = 1; n <= 78; ++n) {
      result.windows1251[n - 1] = ExtractPairBody(lines.at(FindPairLine(lines, MakePairKey(n))));
      result.utf8[n - 1] = DecodeWindows1251(result.windows1251[n - 1]);
    }
    return result;
  }();
  return bodies;
}

std::string Reference(Date partner1, Date partner2) {
  const ZodiacSign sign1 = SignForDate(partner1.day, partner1.monthIndex);
  const ZodiacSign sign2 = SignForDate(partner2.day, partner2.monthIndex);
  return DecodeWindows1251(PrecomputedBodies().windows1251[MakePairNumber(sign1, sign2) - 1]);
}

std::string ReferenceUtf8(Date partner1, Date partner2) {
  const ZodiacSign sign1 = SignForDate(partner1.day, partner1.monthIndex);
  const ZodiacSign sign2 = SignForDate(partner2.day, partner2.monthIndex);
  return PrecomputedBodies().utf8[MakePairNumber(sign1, sign2) - 1];
}

// The start dates of all 144 ordered sign pairs, so that a run covers every pair alike.
std::vector<std::pair<Date, Date>> AllPairs() {
  std::vector<std::pair<Date, Date>> pairs;
  for (ZodiacSign a = 0; a < 12; ++a) {
    for (ZodiacSign b = 0; b < 12; ++b) {
      const SignStart s1 = StartDateOfSign(a);
      const SignStart s2 = StartDateOfSign(b);
      pairs.push_back({{s1.dayIndex + 1, s1.monthIndex}, {s2.dayIndex + 1, s2.monthIndex}});
    }
  }
  return pairs;
}

template <std::string (*Function)(Date, Date)>
void AllPairsBench(benchmark::State& state) {
  const std::vector<std::pair<Date, Date>> pairs = AllPairs();
  PrecomputedBodies();  // built before the timing starts
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [partner1, partner2] = pairs[i];
    benchmark::DoNotOptimize(Function(partner1, partner2));
    i = i + 1 == pairs.size() ? 0 : i + 1;
  }
}

template <std::string (*Function)(Date, Date)>
void OnePairBench(benchmark::State& state, Date date) {
  PrecomputedBodies();
  for (auto _ : state) benchmark::DoNotOptimize(Function(date, date));
}

void RegisterAll() {
  const Date aries{20, 2};   // "Овен" twice: pair 1, the first pair line
  const Date pisces{18, 1};  // "Рыбы" twice: pair 78, the last one
  benchmark::RegisterBenchmark("Request/all_pairs", AllPairsBench<Request>);
  benchmark::RegisterBenchmark("Reference/all_pairs", AllPairsBench<Reference>);
  benchmark::RegisterBenchmark("ReferenceUtf8/all_pairs", AllPairsBench<ReferenceUtf8>);
  benchmark::RegisterBenchmark("Request/pair_1", OnePairBench<Request>, aries);
  benchmark::RegisterBenchmark("Reference/pair_1", OnePairBench<Reference>, aries);
  benchmark::RegisterBenchmark("ReferenceUtf8/pair_1", OnePairBench<ReferenceUtf8>, aries);
  benchmark::RegisterBenchmark("Request/pair_78", OnePairBench<Request>, pisces);
  benchmark::RegisterBenchmark("Reference/pair_78", OnePairBench<Reference>, pisces);
  benchmark::RegisterBenchmark("ReferenceUtf8/pair_78", OnePairBench<ReferenceUtf8>, pisces);
}

// Keeps every run's CPU time while the console shows it, for the ratios printed at the end. CPU
// time rather than wall time: the machines this runs on are often shared.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    std::printf("\nCPU time of the request against each reference (goal: at most 3x)\n");
    for (const char* workload : {"all_pairs", "pair_1", "pair_78"}) {
      const double request = TimeOf("Request", workload);
      const double reference = TimeOf("Reference", workload);
      const double referenceUtf8 = TimeOf("ReferenceUtf8", workload);
      if (request <= 0 || reference <= 0 || referenceUtf8 <= 0) continue;
      std::printf(
          "  %-10s request %7.1f ns   Reference %6.1f ns = %5.1fx   "
          "ReferenceUtf8 %6.1f ns = %5.1fx\n",
          workload, request, reference, request / reference, referenceUtf8,
          request / referenceUtf8);
    }
  }

 private:
  double TimeOf(const std::string& function, const std::string& workload) const {
    // With --benchmark_repetitions the median of the repetitions stands for the workload.
    auto found = times_.find(function + "/" + workload + "_median");
    if (found == times_.end()) found = times_.find(function + "/" + workload);
    return found == times_.end() ? 0 : found->second;
  }

  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace zorvelt

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zorvelt::RegisterAll();
  zorvelt::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
