#include "model/base_values_file.h"

#include <fstream>

#include <gtest/gtest.h>

namespace model {
namespace {

std::string Numbers(const std::string& separator) {
  std::string text;
  for (int i = 1; i <= 24; ++i) text += std::to_string(i) + ".5" + (i < 24 ? separator : "\n");
  return text;
}

TEST(BaseValuesFile, OnePerLineAndCommaSeparatedLinesAgree) {
  std::string six_lines;
  for (int g = 0; g < 6; ++g) {
    for (int k = 1; k <= 4; ++k) {
      six_lines += " \"" + std::to_string(4 * g + k) + ".5\" ";
      six_lines += k < 4 ? "," : "\r\n";
    }
  }
  const auto a = ParseBaseValues(Numbers("\n"));
  const auto b = ParseBaseValues(six_lines);
  ASSERT_TRUE(a && b);
  for (int g = 1; g <= kProductGroups; ++g) {
    EXPECT_EQ((*a)[g].AllowableBending, (*b)[g].AllowableBending);
    EXPECT_EQ((*a)[g].HeightStep, (*b)[g].HeightStep);
  }
  EXPECT_EQ((*a)[kGLT].AllowableBending, 1.5);
  EXPECT_EQ((*a)[kGLT].EModulus, 2.5);
  EXPECT_EQ((*a)[kGLT].AllowableShear, 3.5);
  EXPECT_EQ((*a)[kGLT].HeightStep, 4.5);
  EXPECT_EQ((*a)[kLAY].HeightStep, 24.5);
}

TEST(BaseValuesFile, ShortOrUnreadableTextIsRefused) {
  std::string short_text = Numbers("\n");
  short_text.resize(short_text.rfind("24.5"));
  EXPECT_FALSE(ParseBaseValues(short_text));
  EXPECT_FALSE(ParseBaseValues(""));
  EXPECT_FALSE(ParseBaseValues("1,2,3,x4\n" + Numbers("\n")));
  EXPECT_FALSE(ParseBaseValues("1,5\n" + Numbers(",").substr(0, 10)));  // "1,5" is two items, not 1.5
  EXPECT_FALSE(ReadBaseValuesFile(::testing::TempDir() + "no-such-grundw.cfg"));
  // A folder in place of the file (reading it throws on Linux).
  EXPECT_FALSE(ReadBaseValuesFile(::testing::TempDir()));
}

TEST(BaseValuesFile, ShippedFileHoldsSixGroups) {
  const auto groups = ReadBaseValuesFile(std::string(DIMTRA_DATA_DIR) + "/grundw.cfg");
  ASSERT_TRUE(groups);
  for (int g = 1; g <= kProductGroups; ++g) {
    EXPECT_GT((*groups)[g].AllowableBending, 0) << g;
    EXPECT_GT((*groups)[g].EModulus, 0) << g;
    EXPECT_GT((*groups)[g].AllowableShear, 0) << g;
    EXPECT_GT((*groups)[g].HeightStep, 0) << g;
  }
}

}  // namespace
}  // namespace model
