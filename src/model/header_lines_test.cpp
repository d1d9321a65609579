#include "model/header_lines.h"

#include <gtest/gtest.h>

namespace model {
namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct LineCase {
  const char* name;
  std::string text;
  std::string problem;  // empty: fit for a header line
  std::string kept;     // what a box keeps of it
};

class HeaderLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(HeaderLine, AsTheBoxesOfThePrintDialogsTakeIt) {
  EXPECT_EQ(HeaderLineProblem(GetParam().text), GetParam().problem);
  EXPECT_EQ(AsHeaderLine(GetParam().text), GetParam().kept);
  // What a box keeps is always fit.
  EXPECT_EQ(HeaderLineProblem(AsHeaderLine(GetParam().text)), "");
}

INSTANTIATE_TEST_SUITE_P(
    HeaderLines, HeaderLine,
    ::testing::Values(
        LineCase{"Empty", "", "", ""}, LineCase{"Title", "Neubau Müller, Pos. 4", "", "Neubau Müller, Pos. 4"},
        LineCase{"SixtyCharacters", Repeat("ä", 60), "", Repeat("ä", 60)},
        LineCase{"SixtyOne", Repeat("a", 61), "höchstens 60 Zeichen (hier 61)", Repeat("a", 60)},
        LineCase{"LongRemark", Repeat("x", 5000), "höchstens 60 Zeichen (hier 5000)", Repeat("x", 60)},
        // Beyond U+FFFF a character takes two places in a box.
        LineCase{"ThirtyOneWide", Repeat("\U0001F3E0", 31), "höchstens 60 Zeichen (hier 62)", Repeat("\U0001F3E0", 30)},
        LineCase{"LineBreak", "Decke\nEG", "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "DeckeEG"},
        LineCase{"Tab", "a\tb", "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "ab"},
        LineCase{"Escape", "a\x1b[2Jb", "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "a[2Jb"},
        LineCase{"Delete", "a\x7f", "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "a"},
        LineCase{"C1",
                 "a\xc2\x85"
                 "b",
                 "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "ab"},
        LineCase{"LineSeparator", "a\u2028b", "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace model
