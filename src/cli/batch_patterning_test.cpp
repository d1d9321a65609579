// dimtra-calc with the variable load placed field by field ("Patterning"),
// from a member and from a project file (hand values as in
// model/load_patterning_test.cpp).
#include <string>

#include <gtest/gtest.h>

#include "cli/batch.h"
#include "cli/batch_test_support.h"
#include "model/tolerances_test_support.h"

namespace cli {
namespace {

using nlohmann::json;
using testkit::Calculated;

// Two spans of 5 m, g = 1 kN/m, p = 2 kN/m.
void ExpectTwoSpanExample(const json& out) {
  // p on span 1 only: R_A = 6.25 kN, max M = R_A^2 / (2 (g + p)) = 6.51 kNm.
  EXPECT_NEAR(out["SpanMaxMoment"][0].get<double>(), 6.25 * 6.25 / 6, kExact);
  EXPECT_NEAR(out["SpanMaxMoment"][1].get<double>(), 6.25 * 6.25 / 6, kExact);
  EXPECT_NEAR(out["EnvelopeMaxMoment"].get<double>(), 6.25 * 6.25 / 6, kExact);
  // Every field loaded: -(g + p) L^2 / 8 = -9.375 kNm, R_B = 10/8 (g + p) L = 18.75 kN.
  EXPECT_NEAR(out["SupportMoment"][1].get<double>(), -9.375, kExact);
  EXPECT_NEAR(out["SupportReaction"][1].get<double>(), 18.75, kExact);
  EXPECT_NEAR(out["SupportMomentMin"][1].get<double>(), -9.375, kExact);
  EXPECT_NEAR(out["SupportMomentMax"][1].get<double>(), -3.125, kExact);  // -g L^2 / 8
  EXPECT_NEAR(out["SupportReactionMax"][0].get<double>(), 6.25, kExact);
  EXPECT_NEAR(out["SupportReactionMin"][0].get<double>(), 1.25, kExact);  // 3/8 g L - p L / 16
  EXPECT_EQ(out["Arrangements"], 4);
  EXPECT_EQ(out["Uplift"], json::array());
}

TEST(BatchPatterning, MemberWithVariableLoad) {
  ExpectTwoSpanExample(Calculated(R"({"SpanLength": [5, 5], "UniformLoad": 3, "Patterning": {"VariableLoad": 2}})"));
}

TEST(BatchPatterning, ProjectFileTakesLiveLoadAndSnow) {
  ExpectTwoSpanExample(Calculated(R"({"Format": "dimtra-project", "Version": 1, "SpanLength": [5, 5],
      "UniformLoad": 3, "SelfWeight": 1, "LiveLoad": 2, "Patterning": true})"));
}

TEST(BatchPatterning, WithoutPatterningNothingIsAdded) {
  const json out = Calculated(R"({"SpanLength": [5, 5], "UniformLoad": 3})");
  for (const char* key :
       {"Arrangements", "SupportMomentMin", "SupportMomentMax", "SupportReactionMin", "SupportReactionMax", "Uplift"}) {
    EXPECT_FALSE(out.contains(key)) << key;
  }
  EXPECT_NEAR(out["SpanMaxMoment"][0].get<double>(), 9.0 / 128 * 75, kExact);  // 0.0703 (g + p) L^2
}

TEST(BatchPatterning, LoadedCantileverLiftsTheFarSupport) {
  // Span 4 m, right cantilever 2 m, g = 1, p = 4 kN/m: with the cantilever alone loaded
  // R_A = (g L^2 / 2 - (g + p) c^2 / 2) / L = (8 - 10) / 4 = -0.5 kN.
  const json out = Calculated(R"({"SpanLength": [4], "RightEnd": 2, "CantileverLength": [0, 2],
      "UniformLoad": 5, "Patterning": {"VariableLoad": 4}})");
  EXPECT_NEAR(out["SupportReactionMin"][0].get<double>(), -0.5, kExact);
  EXPECT_NEAR(out["SupportReaction"][0].get<double>(), 7.5, kExact);  // (40 - 10) / 4
  EXPECT_EQ(out["Uplift"], json::array({1}));
}

TEST(BatchPatterning, PostTakesTheLargestReaction) {
  // Support 1 of the member above: 7.5 kN with every field loaded, 9.5 kN with the span
  // alone loaded ((5 x 16 / 2 - 1 x 4 / 2) / 4).  The post is sized for 9.5 kN.
  BatchOptions options;
  options.base_values_path = std::string(DIMTRA_DATA_DIR) + "/grundw.cfg";
  const std::string post = R"("Product": "GLT", "BucklingLength": 3)";
  const auto design = [&](const std::string& input) {
    const BatchOutcome outcome = RunBatch(input, options);
    EXPECT_EQ(outcome.exit_status, 0) << outcome.error;
    return outcome.exit_status == 0 ? json::parse(outcome.output)["PostDesign"] : json();
  };
  const json from_support = design(R"({"SpanLength": [4], "RightEnd": 2, "CantileverLength": [0, 2],
      "UniformLoad": 5, "Patterning": {"VariableLoad": 4}, "Post": {"Support": 1, )" +
                                   post + "}}");
  EXPECT_EQ(from_support, design(R"({"Post": {"Load": 9.5, )" + post + "}}"));
  EXPECT_NE(from_support, design(R"({"Post": {"Load": 7.5, )" + post + "}}"));
}

TEST(BatchPatterning, RefusesAnythingButAVariableLoadWithinTheUniformLoad) {
  const std::string head = R"({"SpanLength": [5, 5], "UniformLoad": 3, "Patterning": )";
  for (const char* patterning :
       {"true", "2", "{}", R"({"VariableLoad": 0})", R"({"VariableLoad": -1})", R"({"VariableLoad": 3.5})",
        R"({"VariableLoad": "2"})", R"({"Variable": 2})", R"({"VariableLoad": 2, "Snow": 1})"}) {
    const BatchOutcome outcome = RunBatch(head + patterning + "}", {});
    EXPECT_EQ(outcome.exit_status, 2) << patterning;
    EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("Patterning"), std::string::npos) << outcome.error;
  }
  // The whole uniform load may be variable.
  const json out = Calculated(head + R"({"VariableLoad": 3}})");
  EXPECT_EQ(out["Arrangements"], 4);
}

TEST(BatchPatterning, ProjectFileRefusesLiveLoadBeyondTheUniformLoad) {
  const BatchOutcome outcome = RunBatch(R"({"Format": "dimtra-project", "Version": 1, "SpanLength": [5, 5],
      "UniformLoad": 3, "LiveLoad": 4, "Patterning": true})",
                                        {});
  EXPECT_EQ(outcome.exit_status, 2);
  EXPECT_NE(outcome.error.find("Patterning"), std::string::npos) << outcome.error;
}

}  // namespace
}  // namespace cli
