#include "model/analysis_input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using model::InputFaultKind;

// Three spans of 4 m with a uniform load, pinned ends, one load case: fit
// for the analysis.  Each case below spoils it in its own way.
model::DesignModel Valid() {
  model::DesignModel m;
  m.SpanCount = 3;
  m.SpanLength[1] = m.SpanLength[2] = m.SpanLength[3] = 4;
  m.UniformLoad[1] = 2;
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  return m;
}

struct FaultCase {
  const char* name;
  void (*spoil)(model::DesignModel&);
  std::vector<InputFaultKind> kinds;
  std::vector<int> spans;
};

class AnalysisInput : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AnalysisInput, ReportsEveryFaultInOrder) {
  const FaultCase& c = GetParam();
  model::DesignModel m = Valid();
  c.spoil(m);
  const std::vector<model::InputFault> faults = model::CheckAnalysisInput(m);
  std::vector<InputFaultKind> kinds;
  std::vector<int> spans;
  for (const model::InputFault& f : faults) {
    kinds.push_back(f.Kind);
    spans.push_back(f.Span);
    EXPECT_EQ(f.Message, model::InputFaultMessage(f.Kind));
  }
  EXPECT_EQ(kinds, c.kinds);
  EXPECT_EQ(spans, c.spans);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnalysisInput,
    ::testing::Values(
        FaultCase{"Valid", [](model::DesignModel&) {}, {}, {}},
        // The second load case alone carries the uniform load: accepted.
        FaultCase{
            "UniformLoadOfCaseTwo", [](model::DesignModel& m) { m.UniformLoad[1] = 0, m.UniformLoad[2] = 1; }, {}, {}},
        // General loads do not replace the uniform load.
        FaultCase{
            "NoUniformLoad", [](model::DesignModel& m) { m.UniformLoad[1] = 0; }, {InputFaultKind::NoUniformLoad}, {0}},
        FaultCase{"NegativeUniformLoad",
                  [](model::DesignModel& m) { m.UniformLoad[1] = -1; },
                  {InputFaultKind::NoUniformLoad},
                  {0}},
        FaultCase{"EndCodes",
                  [](model::DesignModel& m) { m.LeftEnd = 3, m.RightEnd = -1; },
                  {InputFaultKind::LeftEndUndefined, InputFaultKind::RightEndUndefined},
                  {0, 0}},
        FaultCase{"NoSpans", [](model::DesignModel& m) { m.SpanCount = 0; }, {InputFaultKind::SpanCountUndefined}, {0}},
        // Nine spans are refused without looking at the span lengths.
        FaultCase{"NineSpans",
                  [](model::DesignModel& m) { m.SpanCount = 9; },
                  {InputFaultKind::SpanCountUndefined, InputFaultKind::ZeroSpanLength, InputFaultKind::ZeroSpanLength,
                   InputFaultKind::ZeroSpanLength, InputFaultKind::ZeroSpanLength, InputFaultKind::ZeroSpanLength},
                  {0, 4, 5, 6, 7, 8}},
        // One blank span and no uniform load: both messages, the load first.
        FaultCase{"BlankSpanAndNoLoad",
                  [](model::DesignModel& m) { m.SpanLength[2] = 0, m.UniformLoad[1] = 0; },
                  {InputFaultKind::NoUniformLoad, InputFaultKind::ZeroSpanLength},
                  {0, 2}},
        FaultCase{"NegativeSpan",
                  [](model::DesignModel& m) { m.SpanLength[3] = -4; },
                  {InputFaultKind::NegativeSpanLength},
                  {3}},
        FaultCase{"LoadCases",
                  [](model::DesignModel& m) { m.LoadCaseCount = 3; },
                  {InputFaultKind::LoadCaseCountUndefined},
                  {0}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
