#include "cli/batch.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace cli {
namespace {

using nlohmann::json;

constexpr double kExact = 1e-9;

// The member of the help text: spans 5 and 4 m, a 1.5 m right cantilever,
// 10 kN/m everywhere and 8 kN at 1.5 m in span 1.
const char* kExample = R"({"MemberKind": "T", "LeftEnd": 0, "RightEnd": 2, "CantileverLength": [0.0, 1.5],
  "SpanLength": [5.0, 4.0], "UniformLoad": 10.0,
  "Loads": [{"LoadSpan": 1, "LoadType": 1, "LoadValue1": 8.0, "LoadValue2": 0.0, "LoadPosition": 1.5, "LoadWidth": 0.0}]})";

TEST(Batch, ExampleMatchesThreeMomentEquation) {
  const BatchOutcome outcome = RunBatch(kExample);
  ASSERT_EQ(outcome.exit_status, 0) << outcome.error;
  EXPECT_TRUE(outcome.error.empty());
  const json out = json::parse(outcome.output);
  // Cantilever moment M3 = -10 * 1.5^2 / 2 = -11.25.  Three-moment equation at support 2:
  // 2 M2 (5 + 4) + 4 M3 = -10 * 5^3 / 4 - 10 * 4^3 / 4 - 8 * 1.5 * (5^2 - 1.5^2) / 5
  // -> M2 = (-527.1 + 45) / 18 = -26.78333.
  const double M2 = -482.1 / 18;
  ASSERT_EQ(out["SupportMoment"].size(), 3u);
  EXPECT_NEAR(out["SupportMoment"][0].get<double>(), 0, kExact);
  EXPECT_NEAR(out["SupportMoment"][1].get<double>(), M2, kExact);
  EXPECT_NEAR(out["SupportMoment"][2].get<double>(), -11.25, kExact);
  // R1 = 25 + 8 * 3.5 / 5 + M2 / 5; R3 = 15 + 20 - (M3 - M2) / 4; R2 = 113 - R1 - R3.
  const double R1 = 30.6 + M2 / 5;
  const double R3 = 35 - (-11.25 - M2) / 4;
  EXPECT_NEAR(out["SupportReaction"][0].get<double>(), R1, kExact);
  EXPECT_NEAR(out["SupportReaction"][1].get<double>(), 113 - R1 - R3, kExact);
  EXPECT_NEAR(out["SupportReaction"][2].get<double>(), R3, kExact);
  EXPECT_NEAR(out["ShearRight"][2].get<double>(), 15, kExact);
  EXPECT_EQ(out["SpanDeflectionEJ"].size(), 2u);
  EXPECT_EQ(out["CantileverMinMoment"].size(), 2u);
  EXPECT_EQ(out["CantileverMinMoment"][0].get<double>(), 0);
  EXPECT_NEAR(out["CantileverMinMoment"][1].get<double>(), -11.25, kExact);
  EXPECT_NEAR(out["EnvelopeMinMoment"].get<double>(), M2, kExact);
  for (const char* key : {"SpanMaxMoment", "SpanMaxMomentAt", "SpanMinMoment", "SpanMinMomentAt", "SpanMaxShear",
                          "SpanMaxShearAt", "SpanMinShear", "SpanMinShearAt", "ShearLeft", "CantileverMaxMoment",
                          "CantileverMaxMomentAt", "CantileverMinMomentAt", "CantileverMaxShear",
                          "CantileverMaxShearAt", "CantileverMinShear", "CantileverMinShearAt",
                          "CantileverDeflectionEJ", "EnvelopeMaxMoment", "EnvelopeMaxShear", "EnvelopeMinShear",
                          "EnvelopeSpanDEJ", "EnvelopeCantileverDEJ"}) {
    EXPECT_TRUE(out.contains(key)) << key;
  }
}

TEST(Batch, FullPrecisionSurvivesTheRoundTrip) {
  const BatchOutcome outcome = RunBatch(kExample);
  const json out = json::parse(outcome.output);
  EXPECT_EQ(out["SupportMoment"][1].get<double>(), json::parse(json(out["SupportMoment"][1]).dump()).get<double>());
  EXPECT_NE(outcome.output.find("-26.78333333333"), std::string::npos);
}

struct BadInput {
  const char* name;
  std::string input;
  std::string message;  // part of the error line
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, AreRefusedWithOneLine) {
  const BadInput c = GetParam();
  const BatchOutcome outcome = RunBatch(c.input);
  EXPECT_EQ(outcome.exit_status, 2);
  EXPECT_TRUE(outcome.output.empty());
  EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
  EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
}

std::string Member(const std::string& extra) {
  return R"({"SpanLength": [4, 5], "UniformLoad": 2)" + extra + "}";
}

std::string Loads(int count, const std::string& load) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + load;
  return Member(R"(, "Loads": [)" + list + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"Malformed", "{\"SpanLength\": [4,", "ungültiges JSON"},
        BadInput{"NotAnObject", "[1, 2]", "Objekt erwartet"},
        BadInput{"NaNLiteral", R"({"SpanLength": [NaN], "UniformLoad": 2})", "ungültiges JSON"},
        BadInput{"Infinite", R"({"SpanLength": [1e999], "UniformLoad": 2})", "nicht endlich"},
        BadInput{"WrongType", R"({"SpanLength": "5", "UniformLoad": 2})", "SpanLength: Liste erwartet"},
        BadInput{"TextNumber", R"({"SpanLength": [5], "UniformLoad": "2"})", "UniformLoad: Zahl erwartet"},
        BadInput{"FractionalEndCode", Member(R"(, "LeftEnd": 0.5)"), "LeftEnd: ganze Zahl erwartet"},
        BadInput{"UnknownKey", Member(R"(, "Lods": [])"), "unbekannter Schlüssel \"Lods\""},
        BadInput{"NoSpans", R"({"SpanLength": [], "UniformLoad": 2})", "Anzahl Felder nicht definiert!"},
        BadInput{"MissingSpans", R"({"UniformLoad": 2})", "Anzahl Felder nicht definiert!"},
        BadInput{"NineSpans", R"({"SpanLength": [1,1,1,1,1,1,1,1,1], "UniformLoad": 2})", "Anzahl Felder nicht definiert!"},
        BadInput{"ZeroSpan", R"({"SpanLength": [4, 0], "UniformLoad": 2})", "Feldlänge ist 0!"},
        BadInput{"NegativeSpan", R"({"SpanLength": [-4], "UniformLoad": 2})", "Feldlänge ist negativ!"},
        BadInput{"NoUniformLoad", R"({"SpanLength": [4]})", "Gleichlast ist 0! (Eigenlast?)"},
        BadInput{"NegativeUniformLoad", R"({"SpanLength": [4], "UniformLoad": -1})", "Gleichlast ist 0! (Eigenlast?)"},
        BadInput{"LeftEndCode", Member(R"(, "LeftEnd": 3)"), "Linke Randbedingungen nicht definiert!"},
        BadInput{"RightEndCode", Member(R"(, "RightEnd": -1)"), "Rechte Randbedingungen nicht definiert!"},
        BadInput{"MemberKind", Member(R"(, "MemberKind": "X")"), "MemberKind"},
        BadInput{"FiftyOneLoads", Loads(51, R"({"LoadSpan": 1, "LoadType": 2, "LoadValue1": 1})"), "höchstens 50"},
        BadInput{"SpanCodeTooHigh", Loads(1, R"({"LoadSpan": 4, "LoadType": 2, "LoadValue1": 1})"), "LoadSpan 4"},
        BadInput{"NoLeftCantilever", Loads(1, R"({"LoadSpan": 0, "LoadType": 2, "LoadValue1": 1})"), "kein linker Kragarm"},
        BadInput{"NoRightCantilever", Loads(1, R"({"LoadSpan": 3, "LoadType": 2, "LoadValue1": 1})"), "kein rechter Kragarm"},
        BadInput{"LoadTypeFive", Loads(1, R"({"LoadSpan": 1, "LoadType": 5, "LoadValue1": 1})"), "LoadType muss 1 bis 4"},
        BadInput{"LoadTypeZero", Loads(1, R"({"LoadSpan": 1, "LoadType": 0, "LoadValue1": 1})"), "LoadType muss 1 bis 4"},
        BadInput{"LoadWithoutType", Loads(1, R"({"LoadSpan": 1, "LoadValue1": 1})"), "LoadType fehlt"},
        BadInput{"LoadValueText", Loads(1, R"({"LoadSpan": 1, "LoadType": 1, "LoadValue1": "8"})"), "LoadValue1: Zahl erwartet"},
        BadInput{"CantileverOnPinnedEnd", R"({"SpanLength": [4], "UniformLoad": 2, "CantileverLength": [1, 0],
                  "Loads": [{"LoadSpan": 0, "LoadType": 2, "LoadValue1": 1}]})", "kein linker Kragarm"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(Batch, FiftyLoadsAreAccepted) {
  const BatchOutcome outcome = RunBatch(Loads(50, R"({"LoadSpan": 2, "LoadType": 1, "LoadValue1": 1, "LoadPosition": 2.5})"));
  ASSERT_EQ(outcome.exit_status, 0) << outcome.error;
  const json out = json::parse(outcome.output);
  double sum = 0;
  for (const auto& r : out["SupportReaction"]) sum += r.get<double>();
  EXPECT_NEAR(sum, 2 * 9 + 50, kExact);
}

// ---- the program itself -----------------------------------------------------

struct ProgramRun {
  int status = -1;
  std::string out;
};

ProgramRun RunProgram(const std::string& arguments) {
  ProgramRun run;
  const std::string command = std::string(DIMTRA_CALC_PATH) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(Program, ReadsAFileAndStandardInput) {
  const std::string path = ::testing::TempDir() + "dimtra_member.json";
  std::ofstream(path) << kExample;
  const ProgramRun from_file = RunProgram(path);
  EXPECT_EQ(from_file.status, 0);
  const ProgramRun from_stdin = RunProgram("< " + path);
  EXPECT_EQ(from_stdin.status, 0);
  EXPECT_EQ(from_file.out, from_stdin.out);
  EXPECT_NEAR(json::parse(from_file.out)["SupportMoment"][2].get<double>(), -11.25, kExact);
}

TEST(Program, BadInputWritesNothingToStandardOutput) {
  const std::string path = ::testing::TempDir() + "dimtra_bad.json";
  std::ofstream(path) << R"({"SpanLength": [4, 0], "UniformLoad": 2})";
  const ProgramRun run = RunProgram(path);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(RunProgram(::testing::TempDir() + "does-not-exist.json").status, 2);
}

TEST(Program, HelpExplainsTheFormat) {
  const ProgramRun run = RunProgram("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("LoadSpan"), std::string::npos);
  EXPECT_NE(run.out.find("UniformLoad"), std::string::npos);
}

}  // namespace
}  // namespace cli
