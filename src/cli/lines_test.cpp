#include "cli/lines.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cli {
namespace {

using nlohmann::json;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A 5 m span under 4 kN/m: R = 4 x 5 / 2 = 10 kN at each support.
const char* kSpanOf5 = R"({"SpanLength": [5], "UniformLoad": 4})";
// Two spans of 4 m under 3 kN/m: M = -q L^2 / 8 = -6 kNm over the middle support.
const char* kTwoSpansOf4 = R"({"SpanLength": [4, 4], "UniformLoad": 3})";

TEST(Lines, ABadLineInTheMiddleGivesItsErrorAndTheOthersTheirResults) {
  std::istringstream in(std::string(kSpanOf5) + "\n{\"SpanLength\": [5, \n" + kTwoSpansOf4 + "\n");
  std::ostringstream out;
  EXPECT_EQ(RunLines(in, out, {}), 2);
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json::parse(lines[0])["SupportReaction"][0].get<double>(), 10);
  const json error = json::parse(lines[1]);
  ASSERT_EQ(error.size(), 1u);
  EXPECT_NE(error["Error"].get<std::string>().find("ungültiges JSON"), std::string::npos);
  EXPECT_DOUBLE_EQ(json::parse(lines[2])["SupportMoment"][1].get<double>(), -6);
}

TEST(Lines, EveryLineGood) {
  std::istringstream in(std::string(kSpanOf5) + "\n" + kTwoSpansOf4);  // the last line without a line end
  std::ostringstream out;
  EXPECT_EQ(RunLines(in, out, {}), 0);
  EXPECT_EQ(Lines(out.str()).size(), 2u);
  EXPECT_EQ(out.str().back(), '\n');
}

TEST(Lines, AnErrorLineIsJsonWhateverTheInputHeld) {
  // An empty line, a refused member, an unknown key with a control
  // character and bytes that are not UTF-8.
  std::istringstream in(std::string("\n") + R"({"SpanLength": [5], "UniformLoad": 0})" + "\n" +
                        "{\"x\\u0001\\u2028\": 1}\n" + "{\"\xff\xfe\": 1}\n");
  std::ostringstream out;
  EXPECT_EQ(RunLines(in, out, {}), 2);
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(json::parse(lines[1])["Error"].get<std::string>().find("Gleichlast ist 0!"), std::string::npos);
  for (const std::string& line : lines) EXPECT_TRUE(json::parse(line).contains("Error")) << line;
}

TEST(Lines, TheProgramReadsAFileOrStandardInput) {
  const std::string path = ::testing::TempDir() + "dimtra_lines.jsonl";
  std::ofstream(path) << kSpanOf5 << "\nkein JSON\n" << kTwoSpansOf4 << "\n";
  for (const std::string& arguments : {path, "< " + path}) {
    const std::string command = std::string(DIMTRA_CALC_PATH) + " --lines " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << arguments;
    const std::vector<std::string> lines = Lines(output);
    ASSERT_EQ(lines.size(), 3u) << output;
    EXPECT_TRUE(json::parse(lines[1]).contains("Error"));
    EXPECT_EQ(json::parse(lines[0])["SupportReaction"][1].get<double>(), 10);
  }
}

}  // namespace
}  // namespace cli
