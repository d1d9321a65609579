#include "cli/double_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// The same Grisu2 as nlohmann's dump() (Loitsch 2010, with the library's
// boundaries, cached powers, digit generation and rounding), step for step
// on the same integers, so that every digit agrees; faster by a 128-bit
// product, a count of leading zeros instead of shifting bit by bit and the
// integral digits without dividing.  The steps follow nlohmann/json's
// implementation (MIT licence, copyright Niels Lohmann), which follows
// Loitsch's Grisu2.

namespace cli {

namespace {

__extension__ using Uint128 = unsigned __int128;

// f * 2^e
struct DiyFp {
  std::uint64_t f = 0;
  int e = 0;
};

// x * y rounded to the upper 64 bits (ties up), as the library rounds.
DiyFp Multiply(DiyFp x, DiyFp y) {
  const Uint128 product = static_cast<Uint128>(x.f) * y.f + (Uint128{1} << 63);
  return {static_cast<std::uint64_t>(product >> 64), x.e + y.e + 64};
}

DiyFp Normalize(DiyFp x) {
  const int shift = __builtin_clzll(x.f);
  return {x.f << shift, x.e - shift};
}

struct CachedPower {
  std::uint64_t f;
  int e;
  int k;
};

// c = f * 2^e ~= 10^k, every eighth power from 10^-300.
constexpr std::array<CachedPower, 79> kCachedPowers{{
    {0xAB70FE17C79AC6CA, -1060, -300}, {0xFF77B1FCBEBCDC4F, -1034, -292}, {0xBE5691EF416BD60C, -1007, -284},
    {0x8DD01FAD907FFC3C, -980, -276},  {0xD3515C2831559A83, -954, -268},  {0x9D71AC8FADA6C9B5, -927, -260},
    {0xEA9C227723EE8BCB, -901, -252},  {0xAECC49914078536D, -874, -244},  {0x823C12795DB6CE57, -847, -236},
    {0xC21094364DFB5637, -821, -228},  {0x9096EA6F3848984F, -794, -220},  {0xD77485CB25823AC7, -768, -212},
    {0xA086CFCD97BF97F4, -741, -204},  {0xEF340A98172AACE5, -715, -196},  {0xB23867FB2A35B28E, -688, -188},
    {0x84C8D4DFD2C63F3B, -661, -180},  {0xC5DD44271AD3CDBA, -635, -172},  {0x936B9FCEBB25C996, -608, -164},
    {0xDBAC6C247D62A584, -582, -156},  {0xA3AB66580D5FDAF6, -555, -148},  {0xF3E2F893DEC3F126, -529, -140},
    {0xB5B5ADA8AAFF80B8, -502, -132},  {0x87625F056C7C4A8B, -475, -124},  {0xC9BCFF6034C13053, -449, -116},
    {0x964E858C91BA2655, -422, -108},  {0xDFF9772470297EBD, -396, -100},  {0xA6DFBD9FB8E5B88F, -369, -92},
    {0xF8A95FCF88747D94, -343, -84},   {0xB94470938FA89BCF, -316, -76},   {0x8A08F0F8BF0F156B, -289, -68},
    {0xCDB02555653131B6, -263, -60},   {0x993FE2C6D07B7FAC, -236, -52},   {0xE45C10C42A2B3B06, -210, -44},
    {0xAA242499697392D3, -183, -36},   {0xFD87B5F28300CA0E, -157, -28},   {0xBCE5086492111AEB, -130, -20},
    {0x8CBCCC096F5088CC, -103, -12},   {0xD1B71758E219652C, -77, -4},     {0x9C40000000000000, -50, 4},
    {0xE8D4A51000000000, -24, 12},     {0xAD78EBC5AC620000, 3, 20},       {0x813F3978F8940984, 30, 28},
    {0xC097CE7BC90715B3, 56, 36},      {0x8F7E32CE7BEA5C70, 83, 44},      {0xD5D238A4ABE98068, 109, 52},
    {0x9F4F2726179A2245, 136, 60},     {0xED63A231D4C4FB27, 162, 68},     {0xB0DE65388CC8ADA8, 189, 76},
    {0x83C7088E1AAB65DB, 216, 84},     {0xC45D1DF942711D9A, 242, 92},     {0x924D692CA61BE758, 269, 100},
    {0xDA01EE641A708DEA, 295, 108},    {0xA26DA3999AEF774A, 322, 116},    {0xF209787BB47D6B85, 348, 124},
    {0xB454E4A179DD1877, 375, 132},    {0x865B86925B9BC5C2, 402, 140},    {0xC83553C5C8965D3D, 428, 148},
    {0x952AB45CFA97A0B3, 455, 156},    {0xDE469FBD99A05FE3, 481, 164},    {0xA59BC234DB398C25, 508, 172},
    {0xF6C69A72A3989F5C, 534, 180},    {0xB7DCBF5354E9BECE, 561, 188},    {0x88FCF317F22241E2, 588, 196},
    {0xCC20CE9BD35C78A5, 614, 204},    {0x98165AF37B2153DF, 641, 212},    {0xE2A0B5DC971F303A, 667, 220},
    {0xA8D9D1535CE3B396, 694, 228},    {0xFB9B7CD9A4A7443C, 720, 236},    {0xBB764C4CA7A44410, 747, 244},
    {0x8BAB8EEFB6409C1A, 774, 252},    {0xD01FEF10A657842C, 800, 260},    {0x9B10A4E5E9913129, 827, 268},
    {0xE7109BFBA19C0C9D, 853, 276},    {0xAC2820D9623BF429, 880, 284},    {0x80444B5E7AA7CF85, 907, 292},
    {0xBF21E44003ACDD2D, 933, 300},    {0x8E679C2F5E44FF8F, 960, 308},    {0xD433179D9C8CB841, 986, 316},
    {0x9E19DB92B4E31BA9, 1013, 324},
}};

// The scaled exponent lies in [kAlpha, kGamma].
constexpr int kAlpha = -60;

// The cached power c with kAlpha <= c.e + e + 64 <= -32.
CachedPower CachedPowerFor(int e) {
  const int f = kAlpha - e - 1;
  const int k = (f * 78913) / (1 << 18) + static_cast<int>(f > 0);
  const int index = (300 + k + 7) / 8;
  return kCachedPowers[static_cast<std::size_t>(index)];
}

constexpr std::array<std::uint64_t, 20> kPow10 = [] {
  std::array<std::uint64_t, 20> table{};
  table[0] = 1;
  for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * 10;
  return table;
}();

// k with 10^(k-1) <= n < 10^k (n > 0).
int DecimalDigits(std::uint32_t n) {
  // 2^b <= n < 2^(b+1) gives k = floor(b * log10(2)) + 1 or one more.
  const int b = 31 - __builtin_clz(n);
  const int k = ((b * 1233) >> 12) + 1;
  return n >= kPow10[static_cast<std::size_t>(k)] ? k + 1 : k;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The four digits of `value` (below 10 000) at `out`.
void WriteFour(char* out, std::uint32_t value) {
  const std::uint32_t high = value / 100 * 2;
  const std::uint32_t low = value % 100 * 2;
  out[0] = kDigitPairs[high];
  out[1] = kDigitPairs[high + 1];
  out[2] = kDigitPairs[low];
  out[3] = kDigitPairs[low + 1];
}

// `value` as exactly `count` digits, leading zeros included, at `out`:
// eight at a time from the right, each eight as two independent fours.
void WriteDigits(char* out, std::uint64_t value, int count) {
  char* p = out + count;
  while (p - out >= 8) {
    const auto eight = static_cast<std::uint32_t>(value % 100000000);
    value /= 100000000;
    p -= 8;
    WriteFour(p, eight / 10000);
    WriteFour(p + 4, eight % 10000);
  }
  auto rest = static_cast<std::uint32_t>(value);
  while (p - out >= 2) {
    const std::uint32_t pair = rest % 100 * 2;
    rest /= 100;
    p -= 2;
    p[0] = kDigitPairs[pair];
    p[1] = kDigitPairs[pair + 1];
  }
  if (p != out) *--p = static_cast<char>('0' + rest % 10);
}

// Moves the last digit towards w while that brings it closer.
void Round(char* buffer, int length, std::uint64_t dist, std::uint64_t delta, std::uint64_t rest, std::uint64_t ten_k) {
  while (rest < dist && delta - rest >= ten_k && (rest + ten_k < dist || dist - rest > rest + ten_k - dist)) {
    buffer[length - 1]--;
    rest += ten_k;
  }
}

// The shortest digits V with M- <= V <= M+, then rounded towards w:
// V = buffer * 10^exponent.
void GenerateDigits(char* buffer, int& length, int& exponent, DiyFp m_minus, DiyFp w, DiyFp m_plus) {
  std::uint64_t delta = m_plus.f - m_minus.f;
  std::uint64_t dist = m_plus.f - w.f;
  const int shift = -m_plus.e;  // 32 to 60
  const std::uint64_t one = std::uint64_t{1} << shift;
  const auto p1 = static_cast<std::uint32_t>(m_plus.f >> shift);
  std::uint64_t p2 = m_plus.f & (one - 1);

  // The integral digits: the library stops after the first n of the k
  // digits of p1 whose rest ((p1 mod 10^(k-n)) << shift) + p2 lies within
  // delta.  The rest shrinks as n grows: usually even all k digits leave
  // too much (p2 > delta) and the fraction follows.
  const int k = DecimalDigits(p1);
  if (p2 <= delta) {
    int n = k;
    std::uint64_t rest = p2;
    while (n > 1) {
      const std::uint64_t before = ((p1 % kPow10[static_cast<std::size_t>(k - n + 1)]) << shift) + p2;
      if (before > delta) break;
      rest = before;
      --n;
    }
    const std::uint64_t pow10 = kPow10[static_cast<std::size_t>(k - n)];
    WriteDigits(buffer + length, p1 / pow10, n);
    length += n;
    exponent += k - n;
    Round(buffer, length, dist, delta, rest, pow10 << shift);
    return;
  }
  WriteDigits(buffer + length, p1, k);
  length += k;
  // The fractional digits: the fewest m with (p2 * 10^m) mod 2^shift <=
  // delta * 10^m, the test the library makes digit by digit.  Once true it
  // stays true, and it holds when delta * 10^m reaches 2^shift; up to there
  // no product overflows (p2 > delta, else the integral digits would have
  // ended).
  const std::uint64_t mask = one - 1;
  const int bits = 64 - __builtin_clzll(delta);
  int m = std::max(1, ((shift - bits) * 77) >> 8);  // below log10(2^shift / delta)
  while (delta * kPow10[static_cast<std::size_t>(m)] < one) ++m;
  while (m > 1) {
    const std::uint64_t p = kPow10[static_cast<std::size_t>(m - 1)];
    if (((p2 * p) & mask) > delta * p) break;
    --m;
  }
  const std::uint64_t pow10 = kPow10[static_cast<std::size_t>(m)];
  // The m digits of p2 * 10^m / 2^shift, leading zeros included.
  WriteDigits(buffer + length, static_cast<std::uint64_t>((static_cast<Uint128>(p2) * pow10) >> shift), m);
  length += m;
  exponent -= m;
  Round(buffer, length, dist * pow10, delta * pow10, (p2 * pow10) & mask, one);
}

// The digits of `value` (finite, > 0): value ~ buffer * 10^exponent.
void Grisu2(char* buffer, int& length, int& exponent, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  const std::uint64_t biased = bits >> 52;
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  constexpr int kBias = 1023 + 52;
  const DiyFp v =
      biased == 0 ? DiyFp{fraction, 1 - kBias} : DiyFp{fraction + kHiddenBit, static_cast<int>(biased) - kBias};
  // The boundaries halfway to the neighbours; the lower one is closer when
  // the fraction is 0 (and the exponent not the smallest).
  const bool lower_closer = fraction == 0 && biased > 1;
  const DiyFp plus = Normalize({2 * v.f + 1, v.e - 1});
  const DiyFp minus_raw = lower_closer ? DiyFp{4 * v.f - 1, v.e - 2} : DiyFp{2 * v.f - 1, v.e - 1};
  const DiyFp minus{minus_raw.f << (minus_raw.e - plus.e), plus.e};
  const DiyFp w0 = Normalize(v);

  const CachedPower cached = CachedPowerFor(plus.e);
  const DiyFp c{cached.f, cached.e};
  const DiyFp w = Multiply(w0, c);
  const DiyFp w_minus = Multiply(minus, c);
  const DiyFp w_plus = Multiply(plus, c);
  exponent = -cached.k;
  GenerateDigits(buffer, length, exponent, {w_minus.f + 1, w_minus.e}, w, {w_plus.f - 1, w_plus.e});
}

// The digits (at most 17) moved up by `by` (at most 5) places, as a
// fixed block: no loop or call whose length varies from number to number.
// Reads and writes a little beyond them, within the room WriteDouble has.
void MoveUp(char* from, int by) {
  std::array<char, 24> block;
  std::memcpy(block.data(), from, block.size());
  std::memcpy(from + by, block.data(), block.size());
}

char* AppendExponent(char* out, int e) {
  if (e < 0) {
    e = -e;
    *out++ = '-';
  } else {
    *out++ = '+';
  }
  const auto k = static_cast<std::uint32_t>(e);
  if (k < 10) {
    *out++ = '0';
    *out++ = static_cast<char>('0' + k);
  } else if (k < 100) {
    *out++ = static_cast<char>('0' + k / 10);
    *out++ = static_cast<char>('0' + k % 10);
  } else {
    *out++ = static_cast<char>('0' + k / 100);
    *out++ = static_cast<char>('0' + k / 10 % 10);
    *out++ = static_cast<char>('0' + k % 10);
  }
  return out;
}

// The digits buf[0..length) * 10^exponent in fixed notation when
// 10^-4 <= v < 10^15 (the library's limits), else with an exponent.
char* Format(char* buf, int length, int exponent) {
  constexpr int kMinExp = -4;
  constexpr int kMaxExp = 15;
  const int k = length;
  const int n = length + exponent;
  if (k <= n && n <= kMaxExp) {
    // dig.its0000.0 (at most 15 zeros; those beyond are overwritten or
    // past the end)
    std::memset(buf + k, '0', 16);
    buf[n] = '.';
    buf[n + 1] = '0';
    return buf + n + 2;
  }
  if (0 < n && n <= kMaxExp) {
    // dig.its
    MoveUp(buf + n, 1);
    buf[n] = '.';
    return buf + k + 1;
  }
  if (kMinExp < n && n <= 0) {
    // 0.0000digits
    MoveUp(buf, 2 - n);
    buf[0] = '0';
    buf[1] = '.';
    for (int i = 0; i < -n; ++i) buf[2 + i] = '0';
    return buf + 2 - n + k;
  }
  if (k == 1) {
    // dE+123
    buf += 1;
  } else {
    // d.igitsE+123
    MoveUp(buf + 1, 1);
    buf[1] = '.';
    buf += 1 + k;
  }
  *buf++ = 'e';
  return AppendExponent(buf, n - 1);
}

}  // namespace

char* WriteDouble(char* first, double value) {
  if (std::signbit(value)) {
    value = -value;
    *first++ = '-';
  }
  if (value == 0) {
    std::memcpy(first, "0.0", 3);
    return first + 3;
  }
  int length = 0;
  int exponent = 0;
  Grisu2(first, length, exponent, value);
  return Format(first, length, exponent);
}

}  // namespace cli
