#include "cli/double_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace cli {
namespace {

std::string Written(double value) {
  char buffer[kDoubleTextRoom];
  return std::string(buffer, WriteDouble(buffer, value));
}

// What dump() writes for the number.
std::string Dumped(double value) { return nlohmann::json(value).dump(); }

double FromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Texts worked out by hand: where the notation changes, the signs, the
// smallest and largest doubles, and digits Grisu2 gives where the shortest
// would be another (dump() writes 1.0000000000000002 and 5e-324 as below).
TEST(DoubleText, EdgeValues) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {-2.0, "-2.0"},
      {0.1, "0.1"},
      {1.5, "1.5"},
      {-26.783333333333335, "-26.783333333333335"},  // 17 digits
      {0.30000000000000004, "0.30000000000000004"},
      {1e-4, "0.0001"},  // the smallest in fixed notation
      {9.9999999999999991e-5, "9.999999999999999e-05"},
      {1e-7, "1e-07"},
      {1.2345e-7, "1.2345e-07"},
      {123456789012345.0, "123456789012345.0"},  // below 1e15: fixed
      {1e15, "1e+15"},
      {1.5e15, "1.5e+15"},
      {1e21, "1e+21"},
      {1e100, "1e+100"},
      {-1.7976931348623157e308, "-1.7976931348623157e+308"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},  // smallest normal
      {4.9406564584124654e-324, "5e-324"},                   // smallest subnormal
      {1.0000000000000002, "1.0000000000000002"},
      {1e14 + 0.5, "100000000000000.5"},  // 16 digits, fixed: exact with steps of 2^-6
      {0.001, "0.001"},
      {1234.5678, "1234.5678"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.value), c.text) << c.text;
    EXPECT_EQ(Written(c.value), Dumped(c.value)) << c.text;
  }
}

// Every kind of double as dump() writes it: random bit patterns (all
// exponents, subnormals), powers of two and ten and their neighbours,
// integers, short decimals, and results of computations as the analysis
// gives them.
TEST(DoubleText, AsDumpWritesThem) {
  std::mt19937_64 random(20261214);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) values.push_back(FromBits(random()));
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
  }
  for (int e = -323; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
  }
  for (int i = 0; i < 100000; ++i) {
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))));
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 1000.0);
    values.push_back(static_cast<double>(random() % 100000) / 3.0 * 1.25 / 7.0);
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 100)));
  }
  for (std::uint64_t bits = 0; bits < 2000; ++bits) values.push_back(FromBits(bits));  // the smallest subnormals
  int differ = 0;
  for (double value : values) {
    for (double v : {value, -value}) {
      if (!std::isfinite(v)) continue;
      const std::string written = Written(v);
      if (written != Dumped(v) && ++differ <= 10) ADD_FAILURE() << written << " but dump() writes " << Dumped(v);
      ASSERT_LE(written.size(), static_cast<std::size_t>(kDoubleTextMax));
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace cli
