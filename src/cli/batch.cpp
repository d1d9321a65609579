#include "cli/batch.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/design_inputs.h"
#include "calc/proposal.h"
#include "calc/width_table.h"
#include "cli/batch_post.h"
#include "model/analysis.h"
#include "model/analysis_input.h"
#include "model/base_values_file.h"
#include "model/load_checks.h"

namespace cli {

using model::DesignModel;
using nlohmann::json;

namespace {

// The main window's message for a member without spans.
const std::string kNoSpans(model::InputFaultMessage(model::InputFaultKind::SpanCountUndefined));

struct Reader {
  InputError& error;

  bool Fail(std::string message) {
    error.message = std::move(message);
    return false;
  }

  bool Number(const json& value, const std::string& where, double& out) {
    if (!value.is_number()) return Fail(where + ": Zahl erwartet");
    const double v = value.get<double>();
    if (!std::isfinite(v)) return Fail(where + ": Zahl ist nicht endlich");
    out = v;
    return true;
  }

  // An integer is a JSON integer or a number with a zero fraction (2.0,
  // 1e0).  One beyond +-kIntegerLimit is refused and reported as written.
  bool Integer(const json& value, const std::string& where, int& out) {
    constexpr std::int64_t kIntegerLimit = 1000000;
    const auto out_of_range = [&] { return Fail(where + ": " + value.dump() + " liegt ausserhalb des Bereichs"); };
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(kIntegerLimit)) return out_of_range();
      out = static_cast<int>(v);
      return true;
    }
    if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v < -kIntegerLimit || v > kIntegerLimit) return out_of_range();
      out = static_cast<int>(v);
      return true;
    }
    if (value.is_number_float()) {
      const double v = value.get<double>();
      if (!std::isfinite(v) || std::trunc(v) != v) return Fail(where + ": ganze Zahl erwartet");
      if (std::fabs(v) > static_cast<double>(kIntegerLimit)) return out_of_range();
      out = static_cast<int>(v);
      return true;
    }
    return Fail(where + ": ganze Zahl erwartet");
  }

  bool Array(const json& value, const std::string& where) {
    if (!value.is_array()) return Fail(where + ": Liste erwartet");
    return true;
  }

  bool KnownKeys(const json& object, const std::set<std::string>& keys, const std::string& where) {
    if (!object.is_object()) return Fail(where + ": Objekt erwartet");
    for (const auto& item : object.items()) {
      if (!keys.count(item.key())) return Fail(where + ": unbekannter Schlüssel " + Quoted(item.key()));
    }
    return true;
  }
};

// ---- checks of the reading ----------------------------------------------------

// End code 2 without a cantilever length would be analysed as a pinned end,
// which is not what the user wrote.
bool CheckCantileverEndsHaveLengths(Reader& r, const DesignModel& m) {
  if (m.LeftEnd == model::kCantilever && m.CantileverLength[1] == 0) {
    return r.Fail("LeftEnd 2: Kragarm ohne Länge! (CantileverLength[0] ist 0)");
  }
  if (m.RightEnd == model::kCantilever && m.CantileverLength[2] == 0) {
    return r.Fail("RightEnd 2: Kragarm ohne Länge! (CantileverLength[1] ist 0)");
  }
  return true;
}

// The roof pitch of a rafter, in degrees: 0 up to, not including, 90.
bool CheckRoofPitch(Reader& r, double pitch) {
  if (pitch < 0) return r.Fail("Design.RoofPitch: Die Dachneigung darf nicht negativ sein!");
  if (!(pitch < 90)) {
    return r.Fail("Design.RoofPitch: " +
                  std::string(calc::InputErrorMessage(calc::InputError::PitchNotBelowRightAngle)));
  }
  return true;
}

const char* LoadTypeName(int type) {
  switch (type) {
    case model::kPointLoad: return "Einzellast";
    case model::kUniformLoad: return "Gleichlast";
    case model::kPartialLoad: return "Teilgleichlast";
    case model::kTrapezoidalLoad: return "Trapezlast";
    default: return "Last";
  }
}

// A value the load type does not use must be 0: a user who wrote it expected
// it to count.  LoadValue2 belongs to the trapezoidal load, LoadPosition to
// point and partial loads, LoadWidth to the partial load.
bool UnusedLoadValuesAreZero(Reader& r, const model::Load& load, const std::string& where) {
  const int type = load.LoadType;
  const struct {
    const char* key;
    double value;
    bool used;
  } values[] = {{"LoadValue2", load.LoadValue2, type == model::kTrapezoidalLoad},
                {"LoadPosition", load.LoadPosition, type == model::kPointLoad || type == model::kPartialLoad},
                {"LoadWidth", load.LoadWidth, type == model::kPartialLoad}};
  for (const auto& v : values) {
    if (!v.used && v.value != 0) {
      return r.Fail(where + "." + v.key + " wird bei einer " + LoadTypeName(type) + " nicht verwendet und muss 0 sein");
    }
  }
  return true;
}

// A length in m as short as it reads back exactly ("2", "1.5").
std::string LengthText(double length) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), length);
  return std::string(buffer.data(), result.ptr);
}

// A point or partial load lies on its span or cantilever: outside, part of
// it would be lost from the reactions.
bool LoadLiesOnItsField(Reader& r, const DesignModel& m, const model::Load& load, const std::string& where) {
  switch (model::CheckLoadFit(m, load)) {
    case model::LoadFit::Fits: return true;
    case model::LoadFit::NegativePosition: return r.Fail(where + ".LoadPosition ist negativ!");
    case model::LoadFit::NegativeWidth: return r.Fail(where + ".LoadWidth ist negativ!");
    case model::LoadFit::PastFieldEnd:
      return r.Fail(where + ": Last reicht über das Ende ihres Feldes hinaus (Feldlänge " +
                    LengthText(model::FieldLength(m, load.LoadSpan)) + " m)!");
    case model::LoadFit::NotFinite: return r.Fail(where + ": Lage oder Länge der Last ist nicht endlich");
    case model::LoadFit::NoField: break;
  }
  return r.Fail(where + ": LoadSpan " + std::to_string(load.LoadSpan) + " bezeichnet kein Feld");
}

bool ReadLoad(Reader& r, const json& item, int index, DesignModel& m) {
  const std::string where = "Loads[" + std::to_string(index) + "]";
  if (!r.KnownKeys(item, {"LoadSpan", "LoadType", "LoadValue1", "LoadValue2", "LoadPosition", "LoadWidth"}, where)) {
    return false;
  }
  model::Load load;
  if (!item.contains("LoadSpan")) return r.Fail(where + ": LoadSpan fehlt");
  if (!item.contains("LoadType")) return r.Fail(where + ": LoadType fehlt");
  if (!r.Integer(item["LoadSpan"], where + ".LoadSpan", load.LoadSpan)) return false;
  if (!r.Integer(item["LoadType"], where + ".LoadType", load.LoadType)) return false;
  const struct {
    const char* key;
    double* value;
  } numbers[] = {{"LoadValue1", &load.LoadValue1},
                 {"LoadValue2", &load.LoadValue2},
                 {"LoadPosition", &load.LoadPosition},
                 {"LoadWidth", &load.LoadWidth}};
  for (const auto& n : numbers) {
    if (item.contains(n.key) && !r.Number(item[n.key], where + "." + n.key, *n.value)) return false;
  }
  const int n = m.SpanCount;
  if (load.LoadSpan < 0 || load.LoadSpan > n + 1) {
    return r.Fail(where + ": LoadSpan " + std::to_string(load.LoadSpan) + " liegt nicht zwischen 0 und " +
                  std::to_string(n + 1));
  }
  if (load.LoadSpan == 0 && !model::HasCantilever(m, 1)) {
    return r.Fail(where + ": kein linker Kragarm vorhanden (LoadSpan 0)");
  }
  if (load.LoadSpan == n + 1 && !model::HasCantilever(m, 2)) {
    return r.Fail(where + ": kein rechter Kragarm vorhanden (LoadSpan " + std::to_string(n + 1) + ")");
  }
  if (load.LoadType < model::kPointLoad || load.LoadType > model::kTrapezoidalLoad) {
    return r.Fail(where + ": LoadType muss 1 bis 4 sein");
  }
  if (!UnusedLoadValuesAreZero(r, load, where)) return false;
  if (!LoadLiesOnItsField(r, m, load, where)) return false;
  m.LoadTable[index + 1][1] = load;
  return true;
}

json Supports(const model::CaseTable<12>& table, int count) {
  json out = json::array();
  for (int i = 1; i <= count; ++i) out.push_back(table[i][1]);
  return out;
}

json Sides(const model::CaseTable<3>& table) { return json::array({table[1][1], table[2][1]}); }

bool AllFinite(const json& value) {
  if (value.is_number()) return std::isfinite(value.get<double>());
  if (value.is_array() || value.is_object()) {
    for (const auto& item : value) {
      if (!AllFinite(item)) return false;
    }
  }
  return true;
}

// ---- the design of a beam product -------------------------------------------

// The settings of the design results window for one width table.
struct DesignRequest {
  std::string product;                    // "GLT", "RAV", "BLC", "GRD II" or "Manuell"
  std::optional<calc::BeamProduct> beam;  // empty for "Manuell"
  double duration_factor = 1;             // Cd
  double moisture_factor = 1;             // Cw
  double creep_factor = 1.2;              // "Kriechen"
  double deflection_limit = 300;          // W of l / W
  double tilt_mode = calc::kTiltModeContinuous;
  double restraint_spacing = 0;         // m
  double notch = 0;                     // mm, rafters only
  double roof_pitch = 0;                // degrees, rafters only
  std::array<double, 4> base_values{};  // sigma, E, tau, height step ("Manuell")
};

bool ReadDesign(Reader& r, const json& input, const DesignModel& m, DesignRequest& d) {
  if (!r.KnownKeys(input,
                   {"Product", "DurationFactor", "MoistureFactor", "CreepFactor", "DeflectionLimit", "TiltMode",
                    "RestraintSpacing", "Notch", "RoofPitch", "BaseValues"},
                   "Design")) {
    return false;
  }
  if (!input.contains("Product")) return r.Fail("Design: Product fehlt");
  if (!input["Product"].is_string()) return r.Fail("Design.Product: Text erwartet");
  d.product = input["Product"].get<std::string>();
  if (d.product != "Manuell") {
    for (const auto& info : calc::kBeamProducts) {
      if (d.product == info.Caption) d.beam = info.Product;
    }
    if (!d.beam) {
      return r.Fail("Design.Product " + Quoted(d.product) + " ist unbekannt (GLT, RAV, BLC, GRD II oder Manuell)");
    }
  }
  const struct {
    const char* key;
    double* value;
  } numbers[] = {{"DurationFactor", &d.duration_factor},
                 {"MoistureFactor", &d.moisture_factor},
                 {"CreepFactor", &d.creep_factor},
                 {"DeflectionLimit", &d.deflection_limit},
                 {"TiltMode", &d.tilt_mode},
                 {"RestraintSpacing", &d.restraint_spacing},
                 {"Notch", &d.notch},
                 {"RoofPitch", &d.roof_pitch}};
  for (const auto& n : numbers) {
    if (input.contains(n.key) && !r.Number(input[n.key], std::string("Design.") + n.key, *n.value)) return false;
  }
  if (d.tilt_mode != calc::kTiltModeContinuous && d.tilt_mode != calc::kTiltModeRestraints) {
    return r.Fail("Design.TiltMode muss 1 (durchgehend gehalten) oder 0.1 (Kipphalterung) sein");
  }
  if (d.restraint_spacing < 0) return r.Fail("Design.RestraintSpacing: Abstand ist negativ!");
  const calc::MemberKind kind = calc::MemberKindFromCode(m.MemberKind);
  if (kind == calc::MemberKind::Slab) return r.Fail("Design: Platten werden nicht mit Trägerprodukten bemessen");
  if (kind != calc::MemberKind::Rafter && (d.notch != 0 || d.roof_pitch != 0)) {
    return r.Fail("Design: Notch und RoofPitch gelten nur für Sparren (MemberKind \"S\")");
  }
  // Refused here: where the notch cannot govern, the width table would set
  // it to 0 without looking at it.
  if (d.notch < 0) {
    return r.Fail("Design.Notch: " + std::string(calc::InputErrorMessage(calc::InputError::NotchDepthNegative)));
  }
  if (!CheckRoofPitch(r, d.roof_pitch)) return false;
  if (input.contains("BaseValues")) {
    if (d.beam) return r.Fail("Design.BaseValues gelten nur für Product \"Manuell\"");
    const json& values = input["BaseValues"];
    if (!r.Array(values, "Design.BaseValues")) return false;
    if (values.size() != 4) return r.Fail("Design.BaseValues: vier Werte erwartet [Sigma, E, Tau, Höhenraster]");
    for (std::size_t i = 0; i < 4; ++i) {
      if (!r.Number(values[i], "Design.BaseValues[" + std::to_string(i) + "]", d.base_values[i])) return false;
    }
  } else if (!d.beam) {
    return r.Fail("Design.BaseValues fehlen für Product \"Manuell\"");
  }
  if (!d.beam && calc::ManualBaseValuesMissing(d.base_values[0], d.base_values[1], d.base_values[2])) {
    return r.Fail(std::string(calc::kMessageManualBaseValuesZero));
  }
  return true;
}

json RowValue(double value) { return value; }

json OptionalValue(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

// The width table exactly as the design results window computes it.
bool DesignResults(Reader& r, const DesignRequest& d, const BatchOptions& options, DesignModel& m, json& out) {
  model::ProductBaseValues base;
  if (d.beam) {
    const auto file = model::ReadBaseValuesFile(options.base_values_path);
    if (!file) return r.Fail("Grundwerte-Datei kann nicht gelesen werden: " + options.base_values_path);
    m.BaseValues = *file;
    base = calc::ProductBaseValuesOf(m, *d.beam);
  } else {
    base = {d.base_values[0], d.base_values[1], d.base_values[2], d.base_values[3]};
  }
  m.DurationFactor = d.duration_factor;
  m.MoistureFactor = d.moisture_factor;
  m.TiltMode = d.tilt_mode;
  m.RestraintSpacing = d.restraint_spacing;
  m.RoofPitch = d.roof_pitch;

  const calc::DesignBasis basis = calc::FindDesignBasis(m);
  calc::TableSettings s;
  s.AllowableBending = base.AllowableBending;
  s.EModulus = base.EModulus;
  s.AllowableShear = base.AllowableShear;
  s.HeightStep = base.HeightStep;
  s.WidthRowCount = d.beam ? calc::BeamProductData(*d.beam).WidthRowCount : calc::kManualWidthRowCount;
  s.DeflectionLimit = d.deflection_limit;
  s.DurationFactor = d.duration_factor;
  s.MoistureFactor = d.moisture_factor;
  s.CreepFactor = d.creep_factor;
  // A rafter whose governing moment lies inside a span has its notch field
  // locked at 0: the notch is not checked.
  s.NotchLocked = basis.NotchLocked;
  s.NotchDepth = s.NotchLocked ? 0.0 : d.notch;
  s.Lengths = basis.Lengths;
  s.PitchCosine = basis.PitchCosine;

  const calc::WidthTableResult t = calc::ComputeWidthTable(calc::WidthTableInputFromModel(m, s));
  if (t.Error != calc::InputError::None) return r.Fail(std::string(calc::InputErrorMessage(t.Error)));

  json rows = json::array();
  for (int i = 1; i <= t.VisibleRows; ++i) {
    rows.push_back({{"Width", calc::RowWidth(i)},
                    {"DesignHeight", RowValue(t.ShownHeight[i])},
                    {"HeightForBending", RowValue(t.HeightForBending[i])},
                    {"HeightForDeflection", RowValue(t.HeightForDeflection[i])},
                    {"HeightForShear", RowValue(t.HeightForShear[i])},
                    {"DeflectionRatio", OptionalValue(t.DeflectionRatio[i])},
                    {"BendingStress", RowValue(t.BendingStress[i])},
                    {"AllowableBendingStress", RowValue(t.AllowableBendingStress[i])},
                    {"ShearStress", RowValue(t.ShearStress[i])},
                    {"AllowableShearStress", RowValue(t.AllowableShearStress[i])},
                    {"TiltFactor", RowValue(t.TiltFactor[i])},
                    {"SizeFactor", RowValue(t.SizeFactor[i])}});
  }
  out["WidthTable"] = rows;
  out["RequiredInertia"] = t.RequiredInertia;
  out["NotchGoverns"] = t.NotchGoverns;
  out["Warning"] = d.beam ? std::string(calc::HeightLimitWarning(*d.beam, s.NotchDepth, t.DesignHeight[1])) : "";
  return true;
}

// Parses strictly, as json::parse does, and notes the first key that occurs
// twice in one object (compared after unescaping, so "a" and "\u0061" are
// the same key); json::parse alone would keep the last value silently.
json ParseRefusingDuplicateKeys(const std::string& text, std::optional<std::string>& duplicate) {
  std::vector<std::set<std::string>> keys_of_open_objects;
  return json::parse(text, [&](int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: keys_of_open_objects.emplace_back(); break;
      case json::parse_event_t::object_end: keys_of_open_objects.pop_back(); break;
      case json::parse_event_t::key:
        if (!keys_of_open_objects.back().insert(parsed.get<std::string>()).second && !duplicate) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default: break;
    }
    return true;
  });
}

// Length of the well-formed UTF-8 sequence at text[i] and its code point;
// 0 when the bytes there are not one.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& code_point) {
  const std::size_t left = text.size() - i;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const auto continues = [&](std::size_t k, unsigned lo, unsigned hi) {
    return k < left && byte(k) >= lo && byte(k) <= hi;
  };
  const unsigned b0 = byte(0);
  if (b0 < 0x80) {
    code_point = b0;
    return 1;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF && continues(1, 0x80, 0xBF)) {
    code_point = ((b0 & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
    const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
    if (continues(1, lo, hi) && continues(2, 0x80, 0xBF)) {
      code_point = ((b0 & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
      return 3;
    }
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    // No overlong forms (F0 80..8F) and nothing beyond U+10FFFF (F4 90..).
    const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (continues(1, lo, hi) && continues(2, 0x80, 0xBF) && continues(3, 0x80, 0xBF)) {
      code_point = ((b0 & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
      return 4;
    }
  }
  return 0;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::string Escaped(std::string_view text, bool quote) {
  std::string out;
  out.reserve(text.size() + 2);
  std::array<char, 8> hex{};
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8Sequence(text, i, c);
    if (n == 0) {
      std::snprintf(hex.data(), hex.size(), "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
      out += hex.data();
      ++i;
      continue;
    }
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (IsControl(c)) {
      std::snprintf(hex.data(), hex.size(), "\\u%04x", static_cast<unsigned>(c));
      out += hex.data();
    } else if (quote && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace

std::string EscapeForMessage(std::string_view text) { return Escaped(text, false); }

std::string Quoted(std::string_view text) { return "\"" + Escaped(text, true) + "\""; }

bool ReadMember(const json& input, DesignModel& m, InputError& error) {
  Reader r{error};
  m = model::StartModel();
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  m.Pi = model::kPi;
  if (!r.KnownKeys(input,
                   {"MemberKind", "LeftEnd", "RightEnd", "CantileverLength", "SpanLength", "StiffnessRatio",
                    "UniformLoad", "Loads", "Design", "Post"},
                   "Eingabe")) {
    return false;
  }

  if (input.contains("MemberKind")) {
    const json& kind = input["MemberKind"];
    if (!kind.is_string()) return r.Fail("MemberKind: Text erwartet");
    const std::string k = kind.get<std::string>();
    if (k != "T" && k != "S" && k != "P") return r.Fail("MemberKind muss \"T\", \"S\" oder \"P\" sein");
    m.MemberKind = k;
  }
  if (input.contains("LeftEnd") && !r.Integer(input["LeftEnd"], "LeftEnd", m.LeftEnd)) return false;
  if (input.contains("RightEnd") && !r.Integer(input["RightEnd"], "RightEnd", m.RightEnd)) return false;

  if (input.contains("CantileverLength")) {
    const json& lengths = input["CantileverLength"];
    if (!r.Array(lengths, "CantileverLength")) return false;
    if (lengths.size() != 2) return r.Fail("CantileverLength: zwei Werte erwartet [links, rechts]");
    for (int side = 1; side <= 2; ++side) {
      const std::string where = "CantileverLength[" + std::to_string(side - 1) + "]";
      if (!r.Number(lengths[side - 1], where, m.CantileverLength[side])) return false;
      if (m.CantileverLength[side] < 0) return r.Fail(where + ": Kragarmlänge ist negativ!");
    }
  }

  if (!input.contains("SpanLength")) return r.Fail(kNoSpans);
  const json& spans = input["SpanLength"];
  if (!r.Array(spans, "SpanLength")) return false;
  if (spans.empty()) return r.Fail(kNoSpans);
  if (spans.size() > model::kMaxSpans) {
    return r.Fail("SpanLength hat " + std::to_string(spans.size()) + " Felder: erlaubt sind 1 bis 8 Felder!");
  }
  m.SpanCount = static_cast<int>(spans.size());
  for (int i = 1; i <= m.SpanCount; ++i) {
    const std::string where = "SpanLength[" + std::to_string(i - 1) + "]";
    if (!r.Number(spans[i - 1], where, m.SpanLength[i])) return false;
    m.StiffnessRatio[i] = 1;
  }
  if (input.contains("StiffnessRatio")) {
    const json& ratios = input["StiffnessRatio"];
    if (!r.Array(ratios, "StiffnessRatio")) return false;
    if (ratios.size() != spans.size()) return r.Fail("StiffnessRatio: ein Wert je Feld erwartet");
    for (int i = 1; i <= m.SpanCount; ++i) {
      const std::string where = "StiffnessRatio[" + std::to_string(i - 1) + "]";
      if (!r.Number(ratios[i - 1], where, m.StiffnessRatio[i])) return false;
      if (m.StiffnessRatio[i] <= 0) return r.Fail(where + ": J/Jc muss grösser als 0 sein");
    }
  }
  // As in the analysis, a cantilever length greater than 0 makes that end a
  // cantilever whatever its end code; dropping it would lose the loads on it.
  if (!CheckCantileverEndsHaveLengths(r, m)) return false;

  if (input.contains("UniformLoad") && !r.Number(input["UniformLoad"], "UniformLoad", m.UniformLoad[1])) {
    return false;
  }
  // The checks of the main window's "Weiter"; the first fault is reported.
  const std::vector<model::InputFault> faults = model::CheckAnalysisInput(m);
  if (!faults.empty()) {
    const model::InputFault& f = faults.front();
    const std::string message(f.Message);
    const std::string where = f.Side > 0 ? "CantileverLength[" + std::to_string(f.Side - 1) + "]"
                                         : "SpanLength[" + std::to_string(f.Span - 1) + "]";
    if (f.Kind == model::InputFaultKind::ZeroSpanLength) return r.Fail(message + " (" + where + ")");
    if (f.Span > 0 || f.Side > 0) return r.Fail(where + ": " + message);
    return r.Fail(message);
  }

  if (input.contains("Loads")) {
    const json& loads = input["Loads"];
    if (!r.Array(loads, "Loads")) return false;
    if (loads.size() > model::kMaxLoads) {
      return r.Fail("Loads: höchstens " + std::to_string(model::kMaxLoads) + " Lasten je Lastfall");
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
      if (!ReadLoad(r, loads[i], static_cast<int>(i), m)) return false;
    }
    m.LoadCount[1] = static_cast<int>(loads.size());
  }
  return true;
}

json AnalysisResults(const DesignModel& m) {
  const int n = m.SpanCount;
  json out;
  out["SupportMoment"] = Supports(m.SupportMoment, n + 1);
  out["SupportReaction"] = Supports(m.SupportReaction, n + 1);
  out["ShearLeft"] = Supports(m.ShearLeft, n + 1);
  out["ShearRight"] = Supports(m.ShearRight, n + 1);
  out["SpanMaxMoment"] = Supports(m.SpanMaxMoment, n);
  out["SpanMaxMomentAt"] = Supports(m.SpanMaxMomentAt, n);
  out["SpanMinMoment"] = Supports(m.SpanMinMoment, n);
  out["SpanMinMomentAt"] = Supports(m.SpanMinMomentAt, n);
  out["SpanMaxShear"] = Supports(m.SpanMaxShear, n);
  out["SpanMaxShearAt"] = Supports(m.SpanMaxShearAt, n);
  out["SpanMinShear"] = Supports(m.SpanMinShear, n);
  out["SpanMinShearAt"] = Supports(m.SpanMinShearAt, n);
  out["SpanDeflectionEJ"] = Supports(m.SpanDeflectionEJ, n);
  out["CantileverMaxMoment"] = Sides(m.CantileverMaxMoment);
  out["CantileverMaxMomentAt"] = Sides(m.CantileverMaxMomentAt);
  out["CantileverMinMoment"] = Sides(m.CantileverMinMoment);
  out["CantileverMinMomentAt"] = Sides(m.CantileverMinMomentAt);
  out["CantileverMaxShear"] = Sides(m.CantileverMaxShear);
  out["CantileverMaxShearAt"] = Sides(m.CantileverMaxShearAt);
  out["CantileverMinShear"] = Sides(m.CantileverMinShear);
  out["CantileverMinShearAt"] = Sides(m.CantileverMinShearAt);
  out["CantileverDeflectionEJ"] = Sides(m.CantileverDeflectionEJ);
  out["EnvelopeMaxMoment"] = m.EnvelopeMaxMoment[1];
  out["EnvelopeMinMoment"] = m.EnvelopeMinMoment[1];
  out["EnvelopeMaxShear"] = m.EnvelopeMaxShear[1];
  out["EnvelopeMinShear"] = m.EnvelopeMinShear[1];
  out["EnvelopeSpanDEJ"] = m.EnvelopeSpanDEJ[1];
  out["EnvelopeCantileverDEJ"] = m.EnvelopeCantileverDEJ[1];
  return out;
}

BatchOutcome RunBatch(const std::string& input_text, const BatchOptions& options) {
  BatchOutcome outcome;
  const auto fail = [&outcome](const std::string& message) {
    outcome.exit_status = 2;
    outcome.output.clear();
    outcome.error = "dimtra-calc: " + EscapeForMessage(message);
    return outcome;
  };

  json input;
  std::optional<std::string> duplicate_key;
  try {
    input = ParseRefusingDuplicateKeys(input_text, duplicate_key);
  } catch (const json::parse_error& e) {
    return fail(std::string("ungültiges JSON: ") + e.what());
  } catch (const json::out_of_range& e) {
    return fail(std::string("eine Zahl ist nicht endlich: ") + e.what());
  }
  if (duplicate_key) return fail("Schlüssel " + Quoted(*duplicate_key) + " kommt doppelt vor");

  DesignModel m;
  InputError error;
  if (PostOnlyInput(input)) {  // a post under a typed force needs no member
    json out = json::object();
    if (!AddPostDesign(input, nullptr, options, out, error)) return fail(error.message);
    outcome.output = out.dump(2) + "\n";
    return outcome;
  }
  if (!ReadMember(input, m, error)) return fail(error.message);

  DesignRequest design;
  const bool with_design = input.is_object() && input.contains("Design");
  if (with_design) {
    Reader r{error};
    if (!ReadDesign(r, input["Design"], m, design)) return fail(error.message);
  }

  model::ClearCantileverResults(m);
  model::RunAnalysis(m);
  json out = AnalysisResults(m);
  if (with_design) {
    Reader r{error};
    if (!DesignResults(r, design, options, m, out)) return fail(error.message);
  }
  if (!AddPostDesign(input, &m, options, out, error)) return fail(error.message);
  if (!AllFinite(out)) return fail("das Ergebnis ist nicht endlich (Abmessungen oder Lasten prüfen)");
  outcome.output = out.dump(2) + "\n";
  return outcome;
}

std::string HelpText() {
  return R"(Aufruf: dimtra-calc [--base-values GRUNDWERTE] [DATEI]
       dimtra-calc --help

Berechnet einen Durchlaufträger (1 bis 8 Felder, Kragarme) wie das Programm
Dimtra und schreibt die Resultate als JSON auf die Standardausgabe. Die
Eingabe ist ein JSON-Objekt aus DATEI oder von der Standardeingabe.

Eingabe (Längen in m, Lasten in kN und kN/m, abwärts positiv):
  MemberKind        "T" Träger, "S" Sparren, "P" Platte        (Vorgabe "T")
  LeftEnd, RightEnd 0 gelenkig, 1 eingespannt, 2 Kragarm        (Vorgabe 0)
                    2 verlangt eine Kragarmlänge
  CantileverLength  [links, rechts], 0 = kein Kragarm          (Vorgabe [0, 0])
                    sonst 0.001 bis 1000 m;
                    eine Länge > 0 macht das Ende zum Kragarm
  SpanLength        Feldlängen, 1 bis 8 Werte, 0.001 bis 1000 m (nötig)
  StiffnessRatio    J/Jc je Feld                               (Vorgabe 1)
  UniformLoad       Gleichlast über alle Felder, > 0           (nötig)
  Loads             bis 50 Lasten, je Last:
    LoadSpan        0 linker Kragarm, 1..n Feld, n+1 rechter Kragarm
    LoadType        1 Einzellast, 2 Gleichlast, 3 Teilgleichlast, 4 Trapezlast
    LoadValue1      P (kN) oder q bzw. q links (kN/m)
    LoadValue2      q rechts der Trapezlast (kN/m)
    LoadPosition    Lage a in m vom linken Feldende (linker Kragarm: vom freien Ende)
    LoadWidth       belastete Länge der Teilgleichlast in m
  Werte, die eine Lastart nicht verwendet, fehlen oder sind 0: LoadValue2
  gilt nur für die Trapezlast, LoadPosition für Einzel- und Teilgleichlast,
  LoadWidth für die Teilgleichlast. Jede Last liegt in ihrem Feld:
  0 <= LoadPosition <= Feldlänge, LoadPosition + LoadWidth <= Feldlänge.

Beispiel:
  {"MemberKind": "T", "LeftEnd": 0, "RightEnd": 2, "CantileverLength": [0.0, 1.5],
   "SpanLength": [5.0, 4.0], "UniformLoad": 10.0,
   "Loads": [{"LoadSpan": 1, "LoadType": 1, "LoadValue1": 8.0, "LoadPosition": 1.5}]}

Bemessung (optional), Objekt "Design" wie im Fenster "Resultate Bemessung":
  Product           "GLT", "RAV", "BLC", "GRD II" oder "Manuell"   (nötig)
  DurationFactor    Lastdauerbeiwert Cd                        (Vorgabe 1)
  MoistureFactor    Holzfeuchtebeiwert Cw                      (Vorgabe 1)
  CreepFactor       Kriechen                                   (Vorgabe 1.2)
  DeflectionLimit   W zul, Durchbiegung l/W                    (Vorgabe 300)
  TiltMode          1 Biegedruckseite gehalten, 0.1 Kipphalterung (Vorgabe 1)
  RestraintSpacing  Abstand der Kipphalterung in m             (Vorgabe 0)
  Notch             Kerve in mm, >= 0, nur Sparren             (Vorgabe 0)
  RoofPitch         Dachneigung in Grad, 0 bis unter 90, nur Sparren (Vorgabe 0)
  BaseValues        [Sigma, E, Tau, Höhenraster], nur "Manuell"
Die Grundwerte der Produkte stammen aus "grundw.cfg" neben dem Programm
oder aus --base-values DATEI.

Ausgabe: SupportMoment, SupportReaction, ShearLeft, ShearRight je Auflager;
SpanMaxMoment ... SpanMinShearAt und SpanDeflectionEJ (DEJ in kNm3) je Feld;
die gleichen Cantilever...-Werte als [links, rechts]; die sechs Envelope...-Werte.
Mit "Design" zusätzlich WidthTable (je Breite Width, DesignHeight, HeightForBending,
HeightForDeflection, HeightForShear, DeflectionRatio (null ohne Durchbiegung),
BendingStress, AllowableBendingStress, ShearStress, AllowableShearStress,
TiltFactor, SizeFactor), RequiredInertia (mm4), NotchGoverns und Warning.

Ganze Zahlen dürfen auch als 2.0 geschrieben werden; jeder Schlüssel steht
höchstens einmal in seinem Objekt.

Fehlerhafte Eingabe: Rückgabewert 2, eine Zeile auf der Fehlerausgabe.
)" + PostHelpText();
}

}  // namespace cli
