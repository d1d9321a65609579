// Time of one analysis of the largest member the program accepts: 8 spans,
// both cantilevers and 50 loads of all four types.
#include <benchmark/benchmark.h>

#include "diagram_member.h"
#include "model/analysis.h"

namespace {

using bench::LargestMember;

// The whole analysis of the design model: input taken from the record, the
// result stored into its tables.
void BM_RunAnalysis(benchmark::State& state) {
  model::DesignModel m = LargestMember();
  for (auto _ : state) {
    model::RunAnalysis(m);
    benchmark::DoNotOptimize(m.EnvelopeMaxMoment[1]);
  }
}
BENCHMARK(BM_RunAnalysis);

// The pure analysis: support actions, extremes, deflection values, envelope.
void BM_Analyse(benchmark::State& state) {
  const model::AnalysisInput in = model::AnalysisInputOf(LargestMember());
  for (auto _ : state) {
    const model::AnalysisResult result = model::Analyse(in);
    benchmark::DoNotOptimize(result.Envelope.MaxMoment);
  }
}
BENCHMARK(BM_Analyse);

// The results that are linear in the loads alone, which superposed load
// arrangements repeat once per arrangement of a field's load.
void BM_SolveSupports(benchmark::State& state) {
  const model::AnalysisInput in = model::AnalysisInputOf(LargestMember());
  for (auto _ : state) {
    const model::SupportActions supports = model::SolveSupports(in);
    benchmark::DoNotOptimize(supports.SupportMoment[2]);
  }
}
BENCHMARK(BM_SolveSupports);

}  // namespace

BENCHMARK_MAIN();
