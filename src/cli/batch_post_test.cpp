#include "cli/batch_post.h"

#include <string>

#include <gtest/gtest.h>

#include "cli/batch_test_support.h"
#include "model/tolerances_test_support.h"

namespace cli {
namespace {

using nlohmann::json;
using testkit::ShippedBaseValues;

json Calc(const std::string& input) {
  const BatchOutcome outcome = RunBatch(input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error;
  return outcome.exit_status == 0 ? json::parse(outcome.output) : json();
}

std::string Error(const std::string& input) {
  const BatchOutcome outcome = RunBatch(input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 2) << input;
  EXPECT_TRUE(outcome.output.empty());
  return outcome.error;
}

// The worked example: GLT (sigma d II 10 N/mm2, heights in steps of 40 mm),
// l_k 3 m, 50 kN, Cd = Cw = 1, bearing 1.2 N/mm2.  Row 100 mm:
//   lambda_b = 3000 sqrt(12) / 100 = 103.92, k_b = 3100 / 103.92² = 0.2870;
//   buckling: first h with 10 × 0.2870 × 100 h > 50000 -> 175;
//   bearing: floor(50000 / 1.2 / 100) = 416 > 175 governs -> chosen 440;
//   sigma = 50000 / 44000 = 1.136; allowable 10 × min(k_h 0.987, 0.287) = 2.870.
TEST(BatchPost, PostAloneSizesTheWorkedExample) {
  const json out = Calc(R"({"Post": {"Product": "GLT", "Load": 50, "BucklingLength": 3}})");
  ASSERT_TRUE(out.contains("PostDesign"));
  EXPECT_FALSE(out.contains("SupportReaction"));  // no member
  const json& post = out["PostDesign"];
  ASSERT_EQ(post["Rows"].size(), 7u);
  const json& row = post["Rows"][0];
  EXPECT_EQ(row["Width"].get<double>(), 100);
  EXPECT_EQ(row["BucklingHeight"].get<double>(), 175);
  EXPECT_EQ(row["BearingHeight"].get<double>(), 416);
  EXPECT_TRUE(row["BearingGoverns"].get<bool>());
  EXPECT_EQ(row["ChosenHeight"].get<double>(), 440);
  EXPECT_NEAR(row["EffectiveStress"].get<double>(), 1.136, kStressTol);
  EXPECT_NEAR(row["AllowableStress"].get<double>(), 2.870, kStressTol);
  EXPECT_EQ(row["Remark"], "");
  EXPECT_EQ(post["Rows"][6]["Width"].get<double>(), 220);
  EXPECT_TRUE(post["BearingGoverns"].get<bool>());
  EXPECT_FALSE(post["ShortTermOnly"].get<bool>());
  EXPECT_FALSE(post["Stopped"].get<bool>());
  EXPECT_EQ(post["Message"], "");
  EXPECT_FALSE(post.contains("Check"));
}

TEST(BatchPost, RavAndBlcListFourWidths) {
  for (const char* product : {"RAV", "BLC"}) {
    const json out =
        Calc(std::string(R"({"Post": {"Product": ")") + product + R"(", "Load": 50, "BucklingLength": 3}})");
    ASSERT_EQ(out["PostDesign"]["Rows"].size(), 4u) << product;
    EXPECT_EQ(out["PostDesign"]["Rows"][3]["Width"].get<double>(), 160) << product;
  }
  EXPECT_EQ(Calc(R"({"Post": {"Product": "GRD II", "Load": 50, "BucklingLength": 3}})")["PostDesign"]["Rows"].size(),
            7u);
}

// l_k 6 m: lambda_b(100) = 207.8 > 200, "Breite zu klein" with the values
// hidden; row 120 mm (lambda_b 173.2) is for short-term loads only.
TEST(BatchPost, HiddenValuesAreNullAndTheMessageIsGiven) {
  const json post = Calc(R"({"Post": {"Product": "GLT", "Load": 50, "BucklingLength": 6}})")["PostDesign"];
  const json& tooSmall = post["Rows"][0];
  EXPECT_EQ(tooSmall["Width"].get<double>(), 100);
  for (const char* key :
       {"ChosenHeight", "BucklingHeight", "BearingHeight", "BearingGoverns", "EffectiveStress", "AllowableStress"}) {
    EXPECT_TRUE(tooSmall[key].is_null()) << key;
  }
  EXPECT_EQ(tooSmall["Remark"], "Breite zu klein");
  EXPECT_EQ(post["Rows"][1]["Remark"], "Nur Kurzfristig (Breite)");
  EXPECT_TRUE(post["ShortTermOnly"].get<bool>());
  EXPECT_EQ(post["Message"], "Nur für kurzfristige oder stossartige Lasten!\n(LambdaK ist grösser als 150.)");
}

// l_k 120 m, 300 kN: rows 100 and 120 mm are too small, at 140 mm the
// chosen height 2040 has lambda_h = 120000 sqrt(12) / 2040 = 203.8 > 200.
TEST(BatchPost, AStoppedSizingKeepsTheRowsBeforeIt) {
  const json post = Calc(R"({"Post": {"Product": "GLT", "Load": 300, "BucklingLength": 120}})")["PostDesign"];
  EXPECT_TRUE(post["Stopped"].get<bool>());
  EXPECT_EQ(post["Rows"].size(), 2u);
  EXPECT_FALSE(post["ShortTermOnly"].get<bool>());
  EXPECT_EQ(post["Message"], "Keine Lösung da LambdaK grösser als 200 ist!\nVerkleinern Sie die Last oder Knicklänge!");
}

// 100 × 400 mm at l_k 3 m: lambda_b 103.9 governs, allowable 10 × 0.2870 =
// 2.870; 120 kN gives 3.0 N/mm2, A_b = 120000 / 4 = 30000 <= 40000 mm2.
// At l_k 6 m lambda_b = 207.8: no solution, the window shows nothing.
TEST(BatchPost, CheckOfTheUsersSection) {
  const json ok = Calc(
      R"({"Post": {"Product": "GLT", "Load": 120, "BucklingLength": 3, "BearingStrength": 4,
                   "Check": {"Width": 100, "Height": 400}}})")["PostDesign"]["Check"];
  EXPECT_NEAR(ok["EffectiveStress"].get<double>(), 3.0, kStressTol);
  EXPECT_NEAR(ok["AllowableStress"].get<double>(), 2.870, kStressTol);
  EXPECT_EQ(ok["Remark"], "Spannung zu hoch!");
  EXPECT_FALSE(ok["NoSolution"].get<bool>());

  const json none = Calc(
      R"({"Post": {"Product": "GLT", "Load": 50, "BucklingLength": 6,
                   "Check": {"Width": 100, "Height": 400}}})")["PostDesign"]["Check"];
  EXPECT_TRUE(none["NoSolution"].get<bool>());
  EXPECT_TRUE(none["EffectiveStress"].is_null());
  EXPECT_TRUE(none["AllowableStress"].is_null());
  EXPECT_EQ(none["Remark"], "");
}

// One span of 1 m under 2.01 kN/m: R1 = 2.01 × 1 / 2 = 1.005 kN, which the
// window shows as "1.01" (halves away from zero on the decimal value,
// although 1.005 × 100 lies a hair below 100.5 in binary) and sizes with.
TEST(BatchPost, SupportTakesTheReactionAsTheWindowShowsIt) {
  const json bySupport = Calc(
      R"({"SpanLength": [1], "UniformLoad": 2.01,
          "Post": {"Product": "GLT", "Support": 1, "BucklingLength": 1}})");
  ASSERT_TRUE(bySupport.contains("SupportReaction"));
  const json byLoad = Calc(R"({"Post": {"Product": "GLT", "Load": 1.01, "BucklingLength": 1}})");
  EXPECT_EQ(bySupport["PostDesign"], byLoad["PostDesign"]);
  const json& row = bySupport["PostDesign"]["Rows"][0];
  EXPECT_DOUBLE_EQ(row["EffectiveStress"].get<double>(), 1010 / (100 * row["ChosenHeight"].get<double>()));
}

TEST(BatchPost, RefusedInput) {
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {R"({"Post": {"Product": "GLT", "BucklingLength": 3}})", "entweder Load (kN) oder Support"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "Support": 1, "BucklingLength": 3}})", "entweder Load"},
      {R"({"Post": {"Product": "GLT", "Support": 1, "BucklingLength": 3}})", "Post.Support verlangt einen Träger"},
      {R"({"SpanLength": [3], "UniformLoad": 1, "Post": {"Product": "GLT", "Support": 3, "BucklingLength": 3}})",
       "Post.Support 3: der Träger hat nur 2 Auflager"},
      {R"({"Post": {"Product": "GLT", "Support": 1.5, "BucklingLength": 3}})", "Post.Support: ganze Zahl erwartet"},
      {R"({"Post": {"Product": "GRDII", "Load": 5, "BucklingLength": 3}})", "Post.Product \"GRDII\" ist unbekannt"},
      {R"({"Post": {"Load": 5, "BucklingLength": 3}})", "Post: Product fehlt"},
      {R"({"Post": {"Product": "GLT", "Load": 5}})", "Post: BucklingLength fehlt"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 3, "Height": 2}})",
       "Post: unbekannter Schlüssel \"Height\""},
      {R"({"Post": {"Product": "GLT", "Load": 0, "BucklingLength": 3}})",
       "Post: Die Last muss eine Druckkraft grösser als 0 sein!"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 0}})", "Post: Die Knicklänge muss grösser als 0"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 3, "DurationFactor": 0}})",
       "Post: Die Beiwerte Cd und Cw müssen grösser als 0 sein!"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 3, "BearingStrength": -1}})",
       "Post: Die Druckfestigkeit senkrecht zur Faser muss grösser als 0 sein!"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 3, "Check": {"Width": 0, "Height": 100}}})",
       "Post.Check: Breite und Höhe müssen grösser als 0 sein!"},
      {R"({"Post": {"Product": "GLT", "Load": 5, "BucklingLength": 3, "Check": {"Width": 100}}})",
       "Post.Check: Height fehlt"},
      // A reaction that lifts the member off its support is no compression.
      // 2 m span, 2 m right cantilever, 1 kN/m and 10 kN at the tip: about
      // support 2, R1 × 2 = 1 × 2 × 1 - 1 × 2 × 1 - 10 × 2, R1 = -10 kN.
      {R"({"SpanLength": [2], "RightEnd": 2, "CantileverLength": [0, 2], "UniformLoad": 1,
          "Loads": [{"LoadSpan": 2, "LoadType": 1, "LoadValue1": 10, "LoadPosition": 2}],
          "Post": {"Product": "GLT", "Support": 1, "BucklingLength": 3}})",
       "Post.Support 1: Die Last muss eine Druckkraft grösser als 0 sein!"},
  };
  for (const auto& c : cases) {
    const std::string error = Error(c.input);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(BatchPost, HelpExplainsPost) {
  const std::string help = HelpText();
  for (const char* key : {"\"Post\"", "BucklingLength", "BearingStrength", "PostDesign", "NoSolution"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace cli
