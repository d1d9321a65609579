// dimtra-calc reports the exact extremes of members with loads of both
// signs, and sizes them for those (hand values as in model/section_forces_test.cpp).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "cli/batch.h"
#include "cli/batch_test_support.h"
#include "model/tolerances_test_support.h"

namespace cli {
namespace {

using nlohmann::json;
using testkit::Calculated;

double At(const json& out, const char* key, int index = 0) { return out[key][index].get<double>(); }

TEST(BatchExtremes, TrapezoidThroughZero) {
  // 5 m simple span, trapezoid -2 -> +2 kN/m and 1e-9 kN/m over all (the uniform load must be above 0):
  // V(x) = -5/3 + 2x - 0.4x² (the 1e-9 kN/m adds at most 2.5e-9), zeros at 2.5 -+ 5 / (2 sqrt 3),
  // M(x) = -5x/3 + x² - 2x³/15: -0.80 at 1.06 m, +0.80 at 3.94 m; V largest 5/6 at 2.5 m.
  const json out = Calculated(R"({"SpanLength": [5], "UniformLoad": 1e-9,
      "Loads": [{"LoadSpan": 1, "LoadType": 4, "LoadValue1": -2, "LoadValue2": 2}]})");
  const double x1 = 2.5 - 5 / (2 * std::sqrt(3.0));
  const double x2 = 2.5 + 5 / (2 * std::sqrt(3.0));
  const auto M = [](double x) { return -5 * x / 3 + x * x - 2 * x * x * x / 15; };
  EXPECT_NEAR(At(out, "SpanMaxMoment"), M(x2), 1e-7);
  EXPECT_NEAR(At(out, "SpanMaxMomentAt"), x2, 1e-3);
  EXPECT_NEAR(At(out, "SpanMinMoment"), M(x1), 1e-7);
  EXPECT_NEAR(At(out, "SpanMinMomentAt"), x1, 1e-3);
  EXPECT_NEAR(At(out, "SpanMaxShear"), 5.0 / 6, 1e-7);
  EXPECT_NEAR(At(out, "SpanMaxShearAt"), 2.5, 1e-3);
  EXPECT_NEAR(At(out, "SpanMinShear"), -5.0 / 3, 1e-7);
  EXPECT_NEAR(out["EnvelopeMaxMoment"].get<double>(), M(x2), 1e-7);
  EXPECT_NEAR(out["EnvelopeMinMoment"].get<double>(), M(x1), 1e-7);
}

TEST(BatchExtremes, UpwardLoadOnTheSupportIsSizedForTheSpanMoment) {
  // 6 m span, 10 kN/m, 35 kN upward on the right support: the load goes into
  // the support, the span carries q L² / 8 = 45 kNm at 3 m.
  const std::string member = R"({"SpanLength": [6], "UniformLoad": 10,
      "Loads": [{"LoadSpan": 1, "LoadType": 1, "LoadValue1": -35, "LoadPosition": 6.0}])";
  const json out = Calculated(member + "}");
  EXPECT_NEAR(At(out, "SpanMaxMoment"), 45, kExact);
  EXPECT_NEAR(At(out, "SpanMaxMomentAt"), 3, 1e-9);
  EXPECT_NEAR(At(out, "SpanMinShear"), -30, kExact);
  EXPECT_NEAR(At(out, "SpanMinShearAt"), 6, kExact);
  EXPECT_NEAR(out["EnvelopeMaxMoment"].get<double>(), 45, kExact);

  // GLT: every width carries 45 kNm within its allowable stress; at b = 120 mm
  // sigma = 6 M / (b h²) with the height of the table.
  BatchOptions options;
  options.base_values_path = std::string(DIMTRA_DATA_DIR) + "/grundw.cfg";
  const json design = Calculated(member + R"(, "Design": {"Product": "GLT"}})", options);
  ASSERT_TRUE(design.contains("WidthTable"));
  for (const json& row : design["WidthTable"]) {
    SCOPED_TRACE(row["Width"].get<double>());
    EXPECT_LE(row["BendingStress"].get<double>(), row["AllowableBendingStress"].get<double>());
    if (row["Width"].get<double>() == 120) {
      const double h = row["DesignHeight"].get<double>();
      EXPECT_GT(h, 320);
      EXPECT_NEAR(row["BendingStress"].get<double>(), 6 * 45e6 / (120 * h * h), 1e-6);
    }
  }
}

TEST(BatchExtremes, UpwardPointLoadAtTheTipOfARightCantilever) {
  // 2 m right cantilever behind a 5 m span, 10 kN/m, 15 kN upward at the tip:
  // V(x) = 5 - 10x, M(x) = (2 - x)(5 + 5x): largest 11.25 kNm at 0.5 m; -15 kN left of the tip.
  const json out = Calculated(R"({"RightEnd": 2, "CantileverLength": [0, 2], "SpanLength": [5], "UniformLoad": 10,
      "Loads": [{"LoadSpan": 2, "LoadType": 1, "LoadValue1": -15, "LoadPosition": 2}]})");
  EXPECT_NEAR(At(out, "CantileverMaxMoment", 1), 11.25, kExact);
  EXPECT_NEAR(At(out, "CantileverMaxMomentAt", 1), 0.5, kExact);
  EXPECT_NEAR(At(out, "CantileverMinShear", 1), -15, kExact);
  EXPECT_NEAR(At(out, "CantileverMinShearAt", 1), 2, kExact);
}

TEST(BatchExtremes, SupportMomentsOfLongAndVeryShortSpans) {
  // Spans 20 and 0.01 m four times, both ends fixed, 10 kN/m: the last short
  // span carries half of M_8 = -q L² / 12 = -333.33 kNm over to the fixed end.
  const json out = Calculated(R"({"LeftEnd": 1, "RightEnd": 1, "SpanLength": [20, 0.01, 20, 0.01, 20, 0.01, 20, 0.01],
      "UniformLoad": 10})");
  EXPECT_NEAR(At(out, "SupportMoment", 8), 166.67, 0.01);
  EXPECT_NEAR(At(out, "SupportReaction", 7), 50100, 1);
  EXPECT_NEAR(At(out, "SupportReaction", 8), -50000, 1);
}

}  // namespace
}  // namespace cli
