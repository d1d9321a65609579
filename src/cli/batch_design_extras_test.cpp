#include "cli/batch_design_extras.h"

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/batch_test_support.h"
#include "model/tolerances_test_support.h"

namespace cli {
namespace {

using nlohmann::json;
using testkit::BadInput;
using testkit::ShippedBaseValues;

// One span of 4 m under 3 kN/m, the member of the window tests
// (design/t_section_window_test.cpp, design/cost_window_test.cpp).
std::string OneSpanMember(const std::string& extras, const std::string& design = R"({"Product": "BLC"})") {
  return R"({"SpanLength": [4.0], "UniformLoad": 3.0, "Design": )" + design + ", " + extras + "}";
}

json Output(const std::string& input) {
  const BatchOutcome outcome = RunBatch(input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error;
  if (outcome.exit_status != 0) return json::object();
  return json::parse(outcome.output);
}

// BLC (E 11500), creep 1.2: RequiredInertia = 1e12 × 1.2 × 10 / (11500 ×
// 13.333) = 78 260 869.6 mm4; with B 140, b_w 110, h_f 70 first met at
// 197 mm, shown 198, rounded to 210 (web 140).  Default section under
// M 6 kNm, V 6 kN: top -6e6 / 858 789.5 = -6.9866, bottom 6e6 / 959 823.5
// = 6.2511, tau = 6000 × 110.8333² / (2 × 95 182 500) = 0.38717 (the
// hand calculations are in design/t_section_window_test.cpp).  The window
// shows the same: -6.99, 6.25, 0.39.
TEST(BatchTSection, SameNumbersAsTheWindow) {
  const json out = Output(OneSpanMember(R"("TSection": {})"));
  EXPECT_NEAR(out["RequiredInertia"].get<double>(), 78260869.565, 0.001);
  const json& t = out["TSectionCheck"];
  EXPECT_EQ(t["MinimumHeight"].get<double>(), 198.0);
  EXPECT_EQ(t["WebHeight"].get<double>(), 140.0);
  EXPECT_EQ(t["Height"].get<double>(), 210.0);
  EXPECT_NEAR(t["StressTopMax"].get<double>(), -6.9866, kFineStressTol);
  EXPECT_NEAR(t["StressBottomMax"].get<double>(), 6.2511, kFineStressTol);
  EXPECT_NEAR(t["StressTopMin"].get<double>(), 0.0, kExact);
  EXPECT_FALSE(std::signbit(t["StressTopMin"].get<double>()));  // -M_min / W_top with M_min = 0
  EXPECT_NEAR(t["StressBottomMin"].get<double>(), 0.0, kExact);
  EXPECT_NEAR(t["AllowableBending"].get<double>(), 10.0, kExact);
  EXPECT_NEAR(t["SizeFactor"].get<double>(), 1.0, kExact);
  EXPECT_NEAR(t["TiltFactor"].get<double>(), 1.0, kExact);
  EXPECT_TRUE(t["BendingOk"].get<bool>());
  EXPECT_NEAR(t["ShearStress"].get<double>(), 0.38717, kFineStressTol);
  EXPECT_NEAR(t["AllowableShear"].get<double>(), 1.0, kExact);
  EXPECT_TRUE(t["ShearOk"].get<bool>());
  EXPECT_FALSE(t["HeightWarning"].get<bool>());
  EXPECT_EQ(t["TiltMode"].get<double>(), 1.0);
  EXPECT_EQ(t["RestraintSpacing"].get<double>(), 0.0);
}

// Lamellas of 40 mm: 40 × (trunc(197 / 40) + 1) = 200, web 130.  A given
// web of 230 is checked as it is (h 300, above 280 mm) and the minimum
// height is still shown.
TEST(BatchTSection, LamellasAndAGivenWebHeight) {
  json t = Output(OneSpanMember(R"("TSection": {"LamellaThickness": 40})"))["TSectionCheck"];
  EXPECT_EQ(t["WebHeight"].get<double>(), 130.0);
  EXPECT_EQ(t["Height"].get<double>(), 200.0);
  EXPECT_EQ(t["MinimumHeight"].get<double>(), 198.0);

  t = Output(OneSpanMember(R"("TSection": {"WebHeight": 230, "LamellaThickness": 40})"))["TSectionCheck"];
  EXPECT_EQ(t["WebHeight"].get<double>(), 230.0);
  EXPECT_EQ(t["Height"].get<double>(), 300.0);
  EXPECT_EQ(t["MinimumHeight"].get<double>(), 198.0);
  EXPECT_TRUE(t["HeightWarning"].get<bool>());
}

// Cantilevers of 2 m and 1 m, h 210: restraints at 4 m unless
// 4000 <= 100 b_w² / h (b_w 110: 5762, held; b_w 80: 3048, not held,
// lambda = sqrt(4 × 0.21) / 0.08 = 11.456, k_B = 0.9272).
TEST(BatchTSection, CantileverRule) {
  struct Case {
    const char* web;
    double tiltMode;
    double tilt;
  };
  for (const Case c : {Case{"110", 1.0, 1.0}, Case{"80", 0.1, 0.92718}}) {
    const std::string input =
        R"({"LeftEnd": 2, "RightEnd": 2, "CantileverLength": [2.0, 1.0], "SpanLength": [4.0], "UniformLoad": 3.0,
            "Design": {"Product": "BLC", "TiltMode": 1, "RestraintSpacing": 7},
            "TSection": {"WebHeight": 140, "WebWidth": )" +
        std::string(c.web) + "}}";
    const json t = Output(input)["TSectionCheck"];
    EXPECT_EQ(t["TiltMode"].get<double>(), c.tiltMode) << c.web;
    EXPECT_EQ(t["RestraintSpacing"].get<double>(), 4.0) << c.web;
    EXPECT_NEAR(t["TiltFactor"].get<double>(), c.tilt, 1e-4) << c.web;
  }
}

// 100 m under 100 kN/m: DEJ = 5 × 100 × 100^4 / 384 = 1.3e8 kNm3, a
// requirement of about 4e16 mm4 that no height up to 2000 mm gives
// (110 × 2000³ / 12 is about 7e10).
TEST(BatchTSection, UnreachableRequirement) {
  const std::string member = R"({"SpanLength": [100.0], "UniformLoad": 100.0, "Design": {"Product": "BLC"}, )";
  const json t = Output(member + R"("TSection": {"WebHeight": 140}})")["TSectionCheck"];
  EXPECT_TRUE(t["MinimumHeight"].is_null());
  EXPECT_FALSE(t["BendingOk"].get<bool>());

  const BatchOutcome refused = RunBatch(member + R"("TSection": {}})", ShippedBaseValues());
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.error.find("bis 2000 mm Höhe nicht erreicht"), std::string::npos) << refused.error;
}

// The rows of the window test (hand calculation in
// design/cost_window_test.cpp): GRD II within its 300 mm is cheapest in
// every row; without it BLC in rows 1..4 and GLT in rows 5..7.
TEST(BatchOptimise, SameRowsAsTheWindow) {
  struct Case {
    const char* prices;
    const char* design;
    std::vector<std::pair<double, const char*>> rows;
  };
  const Case cases[] = {
      {R"({"GLT": 1100, "RAV": 1000, "BLC": 900, "GRD II": 630})",
       R"({"Product": "GLT"})",
       {{240, "SLD"}, {220, "SLD"}, {200, "SLD"}, {200, "SLD"}, {200, "SLD"}, {180, "SLD"}, {180, "SLD"}}},
      // The design's product plays no part.
      {R"({"GLT": 1100, "RAV": 1000, "BLC": 900})",
       R"({"Product": "Manuell", "BaseValues": [10, 10000, 1, 20]})",
       {{240, "BLC"}, {200, "BLC"}, {200, "BLC"}, {200, "BLC"}, {200, "GLT"}, {200, "GLT"}, {200, "GLT"}}},
  };
  for (const Case& c : cases) {
    const json out = Output(OneSpanMember(std::string(R"("Optimise": {"Prices": )") + c.prices + "}", c.design));
    const json& rows = out["Optimisation"];
    ASSERT_EQ(rows.size(), 7u) << c.prices;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(rows[i]["Width"].get<double>(), 100.0 + 20 * i);
      EXPECT_EQ(rows[i]["Height"].get<double>(), c.rows[i].first) << c.prices << " row " << i + 1;
      EXPECT_EQ(rows[i]["Product"].get<std::string>(), c.rows[i].second) << c.prices << " row " << i + 1;
    }
  }
}

// RAV and BLC are made in widths 100..160 only: rows 5..7 have no
// candidate.  No product at all: every row is null.
TEST(BatchOptimise, RowsWithoutCandidateAreNull) {
  json rows = Output(OneSpanMember(R"("Optimise": {"Prices": {"RAV": 1000, "BLC": 900}})"))["Optimisation"];
  EXPECT_EQ(rows[0]["Product"].get<std::string>(), "BLC");  // 216 < 220
  for (int i = 4; i < 7; ++i) {
    EXPECT_TRUE(rows[i]["Height"].is_null()) << i;
    EXPECT_TRUE(rows[i]["Product"].is_null()) << i;
  }
  rows = Output(OneSpanMember(R"("Optimise": {"Prices": {}})"))["Optimisation"];
  for (const json& row : rows) EXPECT_TRUE(row["Product"].is_null());
}

// The T-section check's cantilever rule comes after the optimisation: its
// tables use the design's lateral stability settings.  A 3 m cantilever
// under 10 kN/m (45 kNm) with a lax deflection limit, so that bending
// governs: the rule (web 60: 6000 > 100 × 60² / h) sets restraints at 6 m,
// which would lower the allowable bending stress of the tables.
TEST(BatchOptimise, TablesUseTheDesignsSettingsWithATSection) {
  const auto member = [](const char* tilt, const char* tSection) {
    return std::string(R"({"LeftEnd": 2, "CantileverLength": [3.0, 0.0], "SpanLength": [4.0], "UniformLoad": 10.0,
          "Design": {"Product": "BLC", "DeflectionLimit": 50, "CreepFactor": 1, )") +
           tilt + R"(}, "Optimise": {"Prices": {"GLT": 1100, "BLC": 900}})" + tSection + "}";
  };
  const json alone = Output(member(R"("TiltMode": 1)", ""));
  const json both = Output(member(R"("TiltMode": 1)", R"(, "TSection": {"WebWidth": 60})"));
  const json restrained = Output(member(R"("TiltMode": 0.1, "RestraintSpacing": 6)", ""));
  EXPECT_EQ(both["TSectionCheck"]["TiltMode"].get<double>(), 0.1);
  EXPECT_EQ(both["TSectionCheck"]["RestraintSpacing"].get<double>(), 6.0);
  EXPECT_EQ(alone["Optimisation"], both["Optimisation"]);
  EXPECT_NE(alone["Optimisation"], restrained["Optimisation"]);
}

class BadExtras : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadExtras, ExitTwoWithOneLine) {
  const BadInput& c = GetParam();
  const BatchOutcome outcome = RunBatch(c.input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 2);
  EXPECT_TRUE(outcome.output.empty());
  EXPECT_EQ(outcome.error.find('\n'), std::string::npos);
  EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadExtras,
    ::testing::Values(
        BadInput{"TSectionWithoutDesign", R"({"SpanLength": [4.0], "UniformLoad": 3.0, "TSection": {}})",
                 "TSection braucht \"Design\" mit \"Product\": \"BLC\""},
        BadInput{"TSectionOfGlt", OneSpanMember(R"("TSection": {})", R"({"Product": "GLT"})"), "TSection braucht"},
        BadInput{"FlangeWidthZero", OneSpanMember(R"("TSection": {"FlangeWidth": 0})"),
                 "Die Flanschbreite muss grösser als 0 sein!"},
        BadInput{"WebWiderThanFlange", OneSpanMember(R"("TSection": {"WebWidth": 150})"),
                 "Der Steg darf nicht breiter als der Flansch sein!"},
        BadInput{"WebWidthNegative", OneSpanMember(R"("TSection": {"WebWidth": -1, "WebHeight": 100})"),
                 "Die Stegbreite muss grösser als 0 sein!"},
        BadInput{"FlangeHeightNegative", OneSpanMember(R"("TSection": {"FlangeHeight": -1})"),
                 "Die Flanschhöhe darf nicht negativ sein!"},
        BadInput{"WebHeightNegative", OneSpanMember(R"("TSection": {"WebHeight": -1})"),
                 "Die Steghöhe darf nicht negativ sein!"},
        BadInput{"NoSection", OneSpanMember(R"("TSection": {"WebHeight": 0, "FlangeHeight": 0})"),
                 "Der Querschnitt hat keine Fläche!"},
        BadInput{"LamellaBelowOne", OneSpanMember(R"("TSection": {"LamellaThickness": 0.5})"),
                 "Die Lamellenstärke muss mindestens 1 mm sein!"},
        BadInput{"TSectionNotANumber", OneSpanMember(R"("TSection": {"FlangeWidth": "140"})"),
                 "TSection.FlangeWidth: Zahl erwartet"},
        BadInput{"TSectionUnknownKey", OneSpanMember(R"("TSection": {"Width": 140})"),
                 "unbekannter Schlüssel \"Width\""},
        BadInput{"TSectionNotAnObject", OneSpanMember(R"("TSection": 140)"), "TSection: Objekt erwartet"},
        BadInput{"OptimiseWithoutDesign",
                 R"({"SpanLength": [4.0], "UniformLoad": 3.0, "Optimise": {"Prices": {"GLT": 1100}}})",
                 "Optimise braucht \"Design\""},
        BadInput{"OptimiseWithoutPrices", OneSpanMember(R"("Optimise": {})"), "Optimise: Prices fehlt"},
        BadInput{"PriceZero", OneSpanMember(R"("Optimise": {"Prices": {"GLT": 0}})"),
                 "Optimise.Prices.GLT: Die Preise müssen grösser als 0 sein!"},
        BadInput{"PriceNegative", OneSpanMember(R"("Optimise": {"Prices": {"GRD II": -630}})"), "grösser als 0"},
        BadInput{"PriceNotANumber", OneSpanMember(R"("Optimise": {"Prices": {"RAV": null}})"), "Zahl erwartet"},
        BadInput{"UnknownProduct", OneSpanMember(R"("Optimise": {"Prices": {"SLD": 630}})"),
                 "Produkt \"SLD\" ist unbekannt"},
        BadInput{"PricesNotAnObject", OneSpanMember(R"("Optimise": {"Prices": [1100]})"),
                 "Optimise.Prices: Objekt erwartet"},
        BadInput{"OptimiseUnknownKey", OneSpanMember(R"("Optimise": {"Prices": {}, "Notch": 0})"),
                 "unbekannter Schlüssel \"Notch\""}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(BatchDesignExtras, HelpExplainsTheKeys) {
  const std::string help = HelpText();
  for (const char* key :
       {"TSection", "FlangeWidth", "LamellaThickness", "TSectionCheck", "Optimise", "Prices", "Optimisation", "SLD"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace cli
