#include "cli/batch_slab.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "cli/batch_test_support.h"
#include "model/tolerances_test_support.h"

namespace cli {
namespace {

using nlohmann::json;
using testkit::ShippedBaseValues;

constexpr double kFineRatioTol = 0.01;  // l / f

// A slab strip of one span of 4 m under 5 kN/m2 (5 kN/m on the 1 m strip),
// creep 1.5, W 500, Cd = Cw = 1:
//   M = q l² / 8 = 10 kNm, V = q l / 2 = 10 kN,
//   DEJ = 5 q l⁴ / 384 = 16.667 kNm3, × 1.5 = 25 kNm3; f_zul = 4000 / 500 = 8 mm.
std::string Slab(const std::string& design) {
  return R"({"MemberKind": "P", "SpanLength": [4], "UniformLoad": 5, "Design": )" + design + "}";
}

json Computed(const std::string& input) {
  const BatchOutcome outcome = RunBatch(input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error;
  return outcome.exit_status == 0 ? json::parse(outcome.output) : json::object();
}

// BLX (sigma 10, E 10000, tau 0.90, steps of 20 mm):
//   J_req = 1e12 × 25 / (10000 × 8) = 3.125e8 mm4
//   h_d = (12 × 3.125e8 / 1000)^(1/3) = 155.36 -> 160 mm; h_b = sqrt(6 × 10e6 / 10 / 1000) = 77.46;
//   h_s = 1.5 × 10000 / (0.9 × 1000) = 16.67
//   J = 1000 × 160³ / 12 = 3.41333e8; f = 25e12 / (10000 × 3.41333e8) = 7.3242 mm; l / f = 546.13
//   sigma = 10e6 / (1000 × 160² / 6) = 2.34375; tau = 1.5 × 10000 / (1000 × 160) = 0.09375
TEST(BatchSlab, BlxRowMatchesHandCalculation) {
  const json out = Computed(Slab(R"({"Product": "BLX", "CreepFactor": 1.5})"));
  ASSERT_EQ(out["WidthTable"].size(), 1u);
  const json& row = out["WidthTable"][0];
  EXPECT_EQ(row["Width"].get<double>(), 1000);
  EXPECT_EQ(row["DesignHeight"].get<double>(), 160);
  EXPECT_NEAR(row["HeightForDeflection"].get<double>(), 155.36, kHeightTol);
  EXPECT_NEAR(row["HeightForBending"].get<double>(), 77.46, kHeightTol);
  EXPECT_NEAR(row["HeightForShear"].get<double>(), 16.67, kHeightTol);
  EXPECT_NEAR(row["DeflectionRatio"].get<double>(), 546.13, kFineRatioTol);
  EXPECT_NEAR(row["BendingStress"].get<double>(), 2.34375, kFineStressTol);
  EXPECT_NEAR(row["ShearStress"].get<double>(), 0.09375, kFineStressTol);
  EXPECT_NEAR(row["AllowableBendingStress"].get<double>(), 10, kExact);
  EXPECT_NEAR(row["AllowableShearStress"].get<double>(), 0.9, kExact);
  EXPECT_TRUE(row["TiltFactor"].is_null());
  EXPECT_TRUE(row["SizeFactor"].is_null());
  EXPECT_NEAR(out["RequiredInertia"].get<double>(), 3.125e8, kInertiaTol);
  EXPECT_FALSE(out.contains("Panel"));
  EXPECT_NEAR(out["EnvelopeMaxMoment"].get<double>(), 10, kExact);
}

TEST(BatchSlab, CoefficientsAndTheDeflectionLimit) {
  // Cd = 2: sigma_zul 2 × 10 = 20, tau_zul 2 × 0.9 = 1.8; the deflection
  // height stays 155.36 -> 160 mm.
  const json doubled = Computed(Slab(R"({"Product": "BLX", "CreepFactor": 1.5, "DurationFactor": 2})"));
  const json& row = doubled["WidthTable"][0];
  EXPECT_NEAR(row["AllowableBendingStress"].get<double>(), 20, kExact);
  EXPECT_NEAR(row["AllowableShearStress"].get<double>(), 1.8, kExact);
  EXPECT_NEAR(row["HeightForDeflection"].get<double>(), 155.36, kHeightTol);
  EXPECT_EQ(row["DesignHeight"].get<double>(), 160);
  // W 300 instead of the slab's 500: f_zul = 13.33 mm, J = 1.875e8,
  // h_d = (12 × 1.875e8 / 1000)^(1/3) = 131.04 -> 140 mm.
  const json w300 = Computed(Slab(R"({"Product": "BLX", "CreepFactor": 1.5, "DeflectionLimit": 300})"));
  EXPECT_NEAR(w300["WidthTable"][0]["HeightForDeflection"].get<double>(), 131.04, kHeightTol);
  EXPECT_EQ(w300["WidthTable"][0]["DesignHeight"].get<double>(), 140);
}

TEST(BatchSlab, ManualTakesTheGivenValuesAndTheHeightStepOfBlx) {
  // The BLX values typed by hand give the BLX row, on BLX's 20 mm grid.
  const json manual = Computed(Slab(R"({"Product": "Manuell", "CreepFactor": 1.5, "BaseValues": [10, 10000, 0.9]})"));
  EXPECT_EQ(manual["WidthTable"][0]["DesignHeight"].get<double>(), 160);
  // E 20000: J = 1.5625e8, h_d = (12 × 1.5625e8 / 1000)^(1/3) = 123.31 -> 140 mm.
  const json stiff = Computed(Slab(R"({"Product": "Manuell", "CreepFactor": 1.5, "BaseValues": [10, 20000, 0.9]})"));
  EXPECT_EQ(stiff["WidthTable"][0]["DesignHeight"].get<double>(), 140);
}

// LAY without a build-up does what the first LAY click of the window does
// (the window test of the same slab expects the same numbers):
//   solid panel with LAY (sigma 9, E 8000, tau 0.80, steps of 3 mm):
//     J_req = 1e12 × 25 / (8000 × 8) = 3.90625e8, h_d = (12 J / 1000)^(1/3) = 167.36 -> 168 mm
//   three layers of 168 / 3 = 56 mm, L Q L, H = 168:
//     outer layers a = ±(168 / 2 - 28) = ±56 mm, each 1000 × 56³ / 12 + 1000 × 56 × 56² = 190 250 667
//     J_L = 380 501 333 mm4, J = 1000 × 168³ / 12 = 395 136 000 mm4, J_L / J = 26 / 27
//     E_eff = 8000 × 26 / 27 = 7703.7 -> 7704, sigma_eff = 9 × 26 / 27 = 8.67 -> 8.7
//   slab with sigma 8.7, E 7704, tau 0.8:
//     J_req = 25e12 / (7704 × 8) = 4.05633e8, h_d = 169.47 -> 171 mm
//     J = 1000 × 171³ / 12 = 4.16684e8, f = 25e12 / (7704 × 4.16684e8) = 7.7878 mm, l / f = 513.62
//     sigma = 10e6 / (1000 × 171² / 6) = 2.0519, tau = 1.5 × 10000 / 171000 = 0.0877
//   follow-up: 171 against the layer total 168, 3 mm apart: 56 × 171 / 168 = 57 each.
//   57 / 57 / 57 (H 171): outer layers a = ±57 mm, each 1000 × 57³ / 12 + 1000 × 57 × 57²
//     = 200 625 750, J_L = 401 251 500, J = 1000 × 171³ / 12 = 416 684 250: again 26 / 27,
//     E 7704, sigma 8.7, 171 mm: the layers stay.
TEST(BatchSlab, LayWithoutLayersStartsFromTheSolidPanel) {
  const json out = Computed(Slab(R"({"Product": "LAY", "CreepFactor": 1.5})"));
  const json& row = out["WidthTable"][0];
  EXPECT_EQ(row["DesignHeight"].get<double>(), 171);
  EXPECT_NEAR(row["HeightForDeflection"].get<double>(), 169.47, kHeightTol);
  EXPECT_NEAR(row["DeflectionRatio"].get<double>(), 513.62, kFineRatioTol);
  EXPECT_NEAR(row["BendingStress"].get<double>(), 2.0519, kFineStressTol);
  EXPECT_NEAR(row["ShearStress"].get<double>(), 0.0877, kFineStressTol);
  EXPECT_NEAR(row["AllowableBendingStress"].get<double>(), 8.7, kExact);
  EXPECT_NEAR(row["AllowableShearStress"].get<double>(), 0.8, kExact);
  const json& panel = out["Panel"];
  // The inertias of the layers kept, for which the table was computed.
  EXPECT_NEAR(panel["LongitudinalInertia"].get<double>(), 401'251'500.0, kInertiaTol);
  EXPECT_NEAR(panel["Inertia"].get<double>(), 416'684'250.0, kInertiaTol);
  EXPECT_EQ(panel["EffectiveEModulus"].get<double>(), 7704);
  EXPECT_NEAR(panel["EffectiveBending"].get<double>(), 8.7, kExact);
  const json layers = json::parse(R"([{"Thickness": 57.0, "Direction": "L"}, {"Thickness": 57.0, "Direction": "Q"},
                                      {"Thickness": 57.0, "Direction": "L"}])");
  EXPECT_EQ(panel["Layers"], layers);
  EXPECT_EQ(panel["Message"].get<std::string>(), "Lagenstärke hat geändert!\n 57 / 57 / 57");
}

// The build-up 30 / 40 / 30 mm, L Q L, E along 10000, sigma along 10:
//   J_L = 78 000 000 mm4, J = 83 333 333 mm4, E_eff 9360, sigma_eff 9.36 -> 9.4
//   slab: J_req = 25e12 / (9360 × 8) = 3.33868e8, h_d = 158.82 -> 159 mm (3 mm steps)
//   follow-up from 100 mm to 159 mm: 30 × 1.59 = 47.7 -> 48, 40 × 1.59 = 63.6 -> 64 (160 mm)
//   48 / 64 / 48 (H 160): the same share 0.936, 159 mm, 1 mm thinner: layer 2 63 mm
//   48 / 63 / 48 (H 159): outer layers a = ±(79.5 - 24) = ±55.5 mm, each
//     1000 × 48³ / 12 + 1000 × 48 × 55.5² = 157 068 000, J_L = 314 136 000,
//     J = 1000 × 159³ / 12 = 334 973 250, share 0.93779: E 9378, sigma 9.4;
//     J_req = 25e12 / (9378 × 8), h_d = 158.72 -> 159 mm = H: the layers stay.
// The table is that of the layers given back (they were 48 / 64 / 48 = 160 mm
// beside a table of 159 mm computed with E 9360).
TEST(BatchSlab, LayWithAGivenBuildUp) {
  const json out = Computed(Slab(R"({"Product": "LAY", "CreepFactor": 1.5, "PanelModulus": 10000, "PanelBending": 10,
      "Layers": [{"Thickness": 30, "Direction": "L"}, {"Thickness": 40, "Direction": "Q"},
                 {"Thickness": 30, "Direction": "L"}]})"));
  const json& panel = out["Panel"];
  EXPECT_NEAR(panel["LongitudinalInertia"].get<double>(), 314'136'000.0, kInertiaTol);
  EXPECT_NEAR(panel["Inertia"].get<double>(), 334'973'250.0, kInertiaTol);
  EXPECT_EQ(panel["EffectiveEModulus"].get<double>(), 9378);
  EXPECT_NEAR(panel["EffectiveBending"].get<double>(), 9.4, kExact);
  EXPECT_EQ(out["WidthTable"][0]["DesignHeight"].get<double>(), 159);
  EXPECT_NEAR(out["WidthTable"][0]["HeightForDeflection"].get<double>(), 158.72, kHeightTol);
  EXPECT_NEAR(out["WidthTable"][0]["AllowableBendingStress"].get<double>(), 9.4, kExact);
  EXPECT_EQ(panel["Layers"][0]["Thickness"].get<double>(), 48);
  EXPECT_EQ(panel["Layers"][1]["Thickness"].get<double>(), 63);
  EXPECT_EQ(panel["Layers"][2]["Thickness"].get<double>(), 48);
  EXPECT_EQ(panel["Layers"][1]["Direction"].get<std::string>(), "Q");
  EXPECT_EQ(panel["Message"].get<std::string>(), "Lagenstärke hat geändert!\n 48 / 63 / 48");
}

TEST(BatchSlab, LayersThatAlreadyFitAreKept) {
  // All along with E 8000 and sigma 9 equal the solid panel: 168 mm, so
  // three layers of 56 mm stay as they are, without a message.
  const json out = Computed(Slab(R"({"Product": "LAY", "CreepFactor": 1.5,
      "Layers": [{"Thickness": 56, "Direction": "L"}, {"Thickness": 56, "Direction": "L"},
                 {"Thickness": 56, "Direction": "L"}]})"));
  EXPECT_EQ(out["WidthTable"][0]["DesignHeight"].get<double>(), 168);
  EXPECT_EQ(out["Panel"]["EffectiveEModulus"].get<double>(), 8000);
  EXPECT_EQ(out["Panel"]["Layers"][1]["Thickness"].get<double>(), 56);
  EXPECT_EQ(out["Panel"]["Message"].get<std::string>(), "");
}

struct BadSlab {
  const char* name;
  std::string input;
  std::string message;  // part of the error line
};

void PrintTo(const BadSlab& c, std::ostream* os) { *os << c.name; }

class BadSlabDesigns : public ::testing::TestWithParam<BadSlab> {};

TEST_P(BadSlabDesigns, AreRefusedWithOneLine) {
  const BadSlab c = GetParam();
  const BatchOutcome outcome = RunBatch(c.input, ShippedBaseValues());
  EXPECT_EQ(outcome.exit_status, 2);
  EXPECT_TRUE(outcome.output.empty());
  EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
  EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
}

std::string Beam(const std::string& design) {
  return R"({"MemberKind": "T", "SpanLength": [4], "UniformLoad": 5, "Design": )" + design + "}";
}

std::string Layers(const std::string& layers) { return Slab(R"({"Product": "LAY", "Layers": )" + layers + "}"); }

INSTANTIATE_TEST_SUITE_P(
    Table, BadSlabDesigns,
    ::testing::Values(
        // The T-section and the cost choice are beam matters; a slab asking for
        // them would otherwise get no answer and no word.
        BadSlab{"TSectionForASlab",
                R"({"MemberKind": "P", "SpanLength": [4], "UniformLoad": 5, "Design": {"Product": "BLC"},
                    "TSection": {}})",
                "TSection: gilt nur für Träger und Sparren"},
        BadSlab{"OptimiseForASlab",
                R"({"MemberKind": "P", "SpanLength": [4], "UniformLoad": 5, "Design": {"Product": "BLX"},
                    "Optimise": {"Prices": {"GLT": 1100}}})",
                "Optimise: gilt nur für Träger und Sparren"},
        BadSlab{"BeamProductForASlab", Slab(R"({"Product": "GRD II"})"), "Trägerprodukt"},
        BadSlab{"BlxForABeam", Beam(R"({"Product": "BLX"})"), R"(Product "BLX" gilt nur für Platten)"},
        BadSlab{"LayForABeam", Beam(R"({"Product": "LAY"})"), R"(Product "LAY" gilt nur für Platten)"},
        BadSlab{"UnknownProduct", Slab(R"({"Product": "XLAM"})"), R"(Product "XLAM" ist unbekannt)"},
        BadSlab{"TiltModeForASlab", Slab(R"({"Product": "BLX", "TiltMode": 1})"), "gilt nicht für Platten"},
        BadSlab{"UnknownKey", Slab(R"({"Product": "BLX", "Layer": []})"), R"(unbekannter Schlüssel "Layer")"},
        BadSlab{"ManualWithoutValues", Slab(R"({"Product": "Manuell"})"), "BaseValues fehlen"},
        BadSlab{"ManualFourValues", Slab(R"({"Product": "Manuell", "BaseValues": [10, 10000, 0.9, 20]})"),
                "drei Werte"},
        BadSlab{"ManualZeroTau", Slab(R"({"Product": "Manuell", "BaseValues": [10, 10000, 0]})"),
                "Grundwerte sind teilweise auf 0 gesetzt!"},
        BadSlab{"ManualNegativeE", Slab(R"({"Product": "Manuell", "BaseValues": [10, -10000, 0.9]})"), "grösser als 0"},
        BadSlab{"ValuesForBlx", Slab(R"({"Product": "BLX", "BaseValues": [10, 10000, 0.9]})"),
                R"(nur für Product "Manuell")"},
        BadSlab{"LayersForBlx", Slab(R"({"Product": "BLX", "Layers": []})"), R"(Layers gilt nur für Product "LAY")"},
        BadSlab{"ModulusForManual",
                Slab(R"({"Product": "Manuell", "BaseValues": [10, 10000, 0.9], "PanelModulus": 9000})"),
                R"(PanelModulus gilt nur für Product "LAY")"},
        BadSlab{"EightLayers", Layers(R"([{"Thickness": 20, "Direction": "L"}, {"Thickness": 20, "Direction": "Q"},
                          {"Thickness": 20, "Direction": "L"}, {"Thickness": 20, "Direction": "Q"},
                          {"Thickness": 20, "Direction": "L"}, {"Thickness": 20, "Direction": "Q"},
                          {"Thickness": 20, "Direction": "L"}, {"Thickness": 20, "Direction": "Q"}])"),
                "1 bis 7 Lagen"},
        BadSlab{"NoLayers", Layers("[]"), "Der Aufbau hat keine Lagen!"},
        BadSlab{"DirectionX", Layers(R"([{"Thickness": 20, "Direction": "X"}])"),
                R"(Layers[0].Direction muss "L" (längs) oder "Q" (quer) sein)"},
        BadSlab{"DirectionLowerCase", Layers(R"([{"Thickness": 20, "Direction": "l"}])"), "Direction muss"},
        BadSlab{"NoThickness", Layers(R"([{"Direction": "L"}])"), "Layers[0]: Thickness fehlt"},
        BadSlab{"NegativeLayer",
                Layers(R"([{"Thickness": 30, "Direction": "L"}, {"Thickness": -40, "Direction": "Q"}])"),
                "Layers[1].Thickness: Die Lagenstärken dürfen nicht negativ sein!"},
        BadSlab{"AllAcross", Layers(R"([{"Thickness": 30, "Direction": "Q"}, {"Thickness": 40, "Direction": "Q"},
                          {"Thickness": 30, "Direction": "Q"}])"),
                "keine wirksamen Werte"},
        BadSlab{"AllLayersZero", Layers(R"([{"Thickness": 0, "Direction": "L"}, {"Thickness": 0, "Direction": "Q"}])"),
                "Die Gesamtstärke des Aufbaus ist 0!"},
        BadSlab{"ZeroModulus", Slab(R"({"Product": "LAY", "PanelModulus": 0})"),
                "Grundwerte sind teilweise auf 0 gesetzt!"},
        BadSlab{"ZeroCreep", Slab(R"({"Product": "LAY", "CreepFactor": 0})"),
                "Design.CreepFactor: Kriechen muss mindestens 1 betragen!"},
        // Values below what a design takes were sized.
        BadSlab{"TinyDuration", Slab(R"({"Product": "BLX", "DurationFactor": 1e-9})"),
                "Design.DurationFactor: Die Beiwerte Dauer und Feuchte müssen mindestens 0.5 betragen!"},
        BadSlab{"SmallMoisture", Slab(R"({"Product": "LAY", "MoistureFactor": 0.2})"),
                "Design.MoistureFactor: Die Beiwerte Dauer und Feuchte müssen mindestens 0.5 betragen!"},
        BadSlab{"LimitOfOne", Slab(R"({"Product": "Manuell", "BaseValues": [10, 10000, 0.9], "DeflectionLimit": 1})"),
                "Design.DeflectionLimit: W zul muss mindestens 50 betragen!"},
        BadSlab{"CreepBelowOne", Slab(R"({"Product": "BLX", "CreepFactor": 0.7})"),
                "Design.CreepFactor: Kriechen muss mindestens 1 betragen!"}),
    [](const ::testing::TestParamInfo<BadSlab>& info) { return std::string(info.param.name); });

TEST(BatchSlab, HelpNamesTheSlabKeys) {
  const std::string help = HelpText();
  for (const char* key : {"\"BLX\"", "\"LAY\"", "Layers", "PanelModulus", "PanelBending", "Panel ("}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace cli
