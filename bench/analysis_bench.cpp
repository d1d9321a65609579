// Time of one analysis of the largest member the program accepts: 8 spans,
// both cantilevers and 50 loads of all four types.
#include <benchmark/benchmark.h>

#include "diagram_member.h"
#include "model/analysis.h"

namespace {

using bench::LargestMember;

void BM_RunAnalysis(benchmark::State& state) {
  const model::DesignModel member = LargestMember();
  model::DesignModel m = member;
  for (auto _ : state) {
    m.LeftEnd = member.LeftEnd;
    m.RightEnd = member.RightEnd;
    model::RunAnalysis(m);
    benchmark::DoNotOptimize(m.EnvelopeMaxMoment[1]);
  }
}
BENCHMARK(BM_RunAnalysis);

}  // namespace

BENCHMARK_MAIN();
