#include "calc/verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using calc::Verdict;
using calc::VerdictCheck;

std::vector<std::string> texts(const Verdict& v) {
  std::vector<std::string> out;
  for (const calc::VerdictFailure& f : v.Failures) out.push_back(f.Text);
  return out;
}

std::vector<VerdictCheck> checks(const Verdict& v) {
  std::vector<VerdictCheck> out;
  for (const calc::VerdictFailure& f : v.Failures) out.push_back(f.Check);
  return out;
}

// ---- proposal row ------------------------------------------------------------------------------

struct ProposalCase {
  const char* name;
  calc::ProposalVerdictInput in;
  std::vector<std::string> failures;
};

TEST(JudgeProposal, TableOfCases) {
  const std::vector<ProposalCase> cases{
      // sigma 10.0 <= 14.0, tau 0.50 <= 1.20, l/350 >= l/300.
      {"passes", {10.0, 14.0, 0.5, 1.2, 350.0, 300}, {}},
      // Limits reached exactly still pass: sigma = zul, tau = zul, l/f = W.
      {"at the limits", {17.5, 17.5, 1.2, 1.2, 300.0, 300}, {}},
      // No deflection (DEJ 0): nothing to judge for the deflection.
      {"no deflection", {10.0, 14.0, 0.5, 1.2, std::nullopt, 300}, {}},
      // b 100, h 160, M 8.98 kNm: W = 100 × 160² / 6 = 426 667 mm3,
      // sigma = 8.98e6 / 426 667 = 21.05 N/mm2 > 17.5.
      {"bending", {8.98e6 / (100.0 * 160 * 160 / 6), 17.5, 0.5, 1.2, 350.0, 300}, {"Biegung: σ 21.0 > 17.5 N/mm²"}},
      // V 13.16 kN on 100 × 160: tau = 1.5 × 13 160 / 16 000 = 1.2338 N/mm2 > 1.20.
      {"shear", {10.0, 14.0, 1.5 * 13160.0 / 16000.0, 1.2, 350.0, 300}, {"Schub: τ 1.23 > 1.20 N/mm²"}},
      // f = 5 m / 54.2 mm: l/f = 5000 / 54.2 = 92.25 < 300.
      {"deflection", {10.0, 14.0, 0.5, 1.2, 5000.0 / 54.2, 300}, {"Durchbiegung: l/92 < l/300"}},
      {"all three",
       {21.04, 17.5, 1.234, 1.2, 92.25, 300},
       {"Biegung: σ 21.0 > 17.5 N/mm²", "Schub: τ 1.23 > 1.20 N/mm²", "Durchbiegung: l/92 < l/300"}},
      {"bending and deflection",
       {21.04, 17.5, 0.5, 1.2, 92.25, 300},
       {"Biegung: σ 21.0 > 17.5 N/mm²", "Durchbiegung: l/92 < l/300"}},
      // 17.54 and 17.5 both read 17.5 with one decimal: two show why it fails.
      {"over by less than the shown decimal",
       {17.54, 17.5, 0.5, 1.2, 299.6, 300},
       {"Biegung: σ 17.54 > 17.50 N/mm²", "Durchbiegung: l/299.6 < l/300.0"}},
  };
  for (const ProposalCase& c : cases) {
    const Verdict v = calc::JudgeProposal(c.in);
    EXPECT_EQ(v.Passes, c.failures.empty()) << c.name;
    EXPECT_EQ(texts(v), c.failures) << c.name;
  }
}

TEST(JudgeProposal, FailuresNameTheirCheck) {
  const Verdict v = calc::JudgeProposal({21.04, 17.5, 1.234, 1.2, 92.25, 300});
  EXPECT_EQ(checks(v),
            (std::vector<VerdictCheck>{VerdictCheck::Bending, VerdictCheck::Shear, VerdictCheck::Deflection}));
}

TEST(Verdict, HeadlineAndLine) {
  const Verdict passes = calc::JudgeProposal({10.0, 14.0, 0.5, 1.2, 350.0, 300});
  EXPECT_EQ(calc::VerdictHeadline(passes), "Nachweis erfüllt");
  EXPECT_EQ(calc::VerdictLine(passes), "Nachweis erfüllt");
  EXPECT_EQ(calc::VerdictFailureText(passes), "");

  const Verdict fails = calc::JudgeProposal({21.04, 17.5, 0.5, 1.2, 92.25, 300});
  EXPECT_EQ(calc::VerdictHeadline(fails), "Nachweis nicht erfüllt");
  EXPECT_EQ(calc::VerdictLine(fails),
            "Nachweis nicht erfüllt: Biegung: σ 21.0 > 17.5 N/mm²; Durchbiegung: l/92 < l/300");
}

// ---- T-section ---------------------------------------------------------------------------------

struct TSectionCase {
  const char* name;
  calc::TSectionVerdictInput in;
  std::vector<std::string> failures;
};

TEST(JudgeTSection, TableOfCases) {
  // Allowables of k = 1: compression -10 at the top under M_max and at the bottom under
  // M_min, tension 10 at the other two edges; shear Cw × Cd × 1 = 1.00.
  const std::array<double, 4> zul{-10, 10, 10, -10};
  const std::vector<TSectionCase> cases{
      {"passes", {{-8.0, 6.5, 1.2, -0.9}, zul, 0.8, 1.0}, {}},
      {"at the limits", {{-10.0, 10.0, 10.0, -10.0}, zul, 1.0, 1.0}, {}},
      {"top compression under Mmax",
       {{-12.3, 6.5, 1.2, -0.9}, zul, 0.8, 1.0},
       {"Biegung Maximal oben: σ -12.30 < -10.00 N/mm²"}},
      {"bottom tension under Mmax",
       {{-8.0, 10.5, 1.2, -0.9}, zul, 0.8, 1.0},
       {"Biegung Maximal unten: σ 10.50 > 10.00 N/mm²"}},
      {"top tension under Mmin",
       {{-8.0, 6.5, 11.0, -0.9}, zul, 0.8, 1.0},
       {"Biegung Minimal oben: σ 11.00 > 10.00 N/mm²"}},
      {"bottom compression under Mmin",
       {{-8.0, 6.5, 1.2, -10.2}, zul, 0.8, 1.0},
       {"Biegung Minimal unten: σ -10.20 < -10.00 N/mm²"}},
      {"shear", {{-8.0, 6.5, 1.2, -0.9}, zul, 1.05, 1.0}, {"Schub: τ 1.05 > 1.00 N/mm²"}},
      {"bending and shear",
       {{-12.3, 10.5, 1.2, -0.9}, zul, 1.05, 1.0},
       {"Biegung Maximal oben: σ -12.30 < -10.00 N/mm²", "Biegung Maximal unten: σ 10.50 > 10.00 N/mm²",
        "Schub: τ 1.05 > 1.00 N/mm²"}},
  };
  for (const TSectionCase& c : cases) {
    const Verdict v = calc::JudgeTSection(c.in);
    EXPECT_EQ(v.Passes, c.failures.empty()) << c.name;
    EXPECT_EQ(texts(v), c.failures) << c.name;
  }
}

// ---- post --------------------------------------------------------------------------------------

struct PostCase {
  const char* name;
  calc::PostVerdictInput in;
  std::vector<std::string> failures;
};

TEST(JudgePost, TableOfCases) {
  // N = 50 kN, sigma perpendicular 1.2 with Cw = Cd = 1: A_b = 50 000 / 1.2 = 41 667 mm2.
  constexpr double n = 50000;
  constexpr double ab = n / 1.2;
  const std::vector<PostCase> cases{
      // 100 × 420 = 42 000 mm2 >= A_b; sigma = 50 000 / 42 000 = 1.19 <= 2.87.
      {"passes", {n / 42000.0, 2.87, n, 42000, ab, 1.2}, {}},
      // 100 × 300 = 30 000 mm2 < A_b: sigma = 50 000 / 30 000 = 1.67 > 1.20.
      {"bearing", {n / 30000.0, 2.87, n, 30000, ab, 1.2}, {"Auflagerdruck: σ 1.67 > 1.20 N/mm²"}},
      // 100 × 420 with an allowable buckling stress of 1.10: 1.19 > 1.10.
      {"buckling", {n / 42000.0, 1.10, n, 42000, ab, 1.2}, {"Knicken: σ 1.19 > 1.10 N/mm²"}},
      {"both",
       {n / 30000.0, 1.10, n, 30000, ab, 1.2},
       {"Knicken: σ 1.67 > 1.10 N/mm²", "Auflagerdruck: σ 1.67 > 1.20 N/mm²"}},
  };
  for (const PostCase& c : cases) {
    const Verdict v = calc::JudgePost(c.in);
    EXPECT_EQ(v.Passes, c.failures.empty()) << c.name;
    EXPECT_EQ(texts(v), c.failures) << c.name;
  }
}

}  // namespace
