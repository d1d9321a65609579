#include "cli/batch.h"

#include <cmath>
#include <set>
#include <sstream>

#include "model/analysis.h"

namespace cli {

using nlohmann::json;
using model::DesignModel;

namespace {

// Messages of the main window for the same faults.
constexpr const char* kNoUniformLoad = "Gleichlast ist 0! (Eigenlast?)";
constexpr const char* kNoSpans = "Anzahl Felder nicht definiert!";
constexpr const char* kZeroSpan = "Feldlänge ist 0!";
constexpr const char* kBadLeftEnd = "Linke Randbedingungen nicht definiert!";
constexpr const char* kBadRightEnd = "Rechte Randbedingungen nicht definiert!";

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

  bool Integer(const json& value, const std::string& where, int& out) {
    if (!value.is_number_integer()) return Fail(where + ": ganze Zahl erwartet");
    const auto v = value.get<long long>();
    if (v < -1000000 || v > 1000000) return Fail(where + ": Zahl ausserhalb des Bereichs");
    out = static_cast<int>(v);
    return true;
  }

  bool Array(const json& value, const std::string& where) {
    if (!value.is_array()) return Fail(where + ": Liste erwartet");
    return true;
  }

  bool KnownKeys(const json& object, const std::set<std::string>& keys, const std::string& where) {
    if (!object.is_object()) return Fail(where + ": Objekt erwartet");
    for (const auto& item : object.items()) {
      if (!keys.count(item.key())) return Fail(where + ": unbekannter Schlüssel \"" + item.key() + "\"");
    }
    return true;
  }
};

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

}  // namespace

bool ReadMember(const json& input, DesignModel& m, InputError& error) {
  Reader r{error};
  m = model::StartModel();
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  m.Pi = 3.14159265359;
  if (!r.KnownKeys(input,
                   {"MemberKind", "LeftEnd", "RightEnd", "CantileverLength", "SpanLength", "StiffnessRatio",
                    "UniformLoad", "Loads"},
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
  if (spans.empty() || spans.size() > model::kMaxSpans) return r.Fail(kNoSpans);
  m.SpanCount = static_cast<int>(spans.size());
  for (int i = 1; i <= m.SpanCount; ++i) {
    const std::string where = "SpanLength[" + std::to_string(i - 1) + "]";
    if (!r.Number(spans[i - 1], where, m.SpanLength[i])) return false;
    if (m.SpanLength[i] == 0) return r.Fail(std::string(kZeroSpan) + " (" + where + ")");
    if (m.SpanLength[i] < 0) return r.Fail(where + ": Feldlänge ist negativ!");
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

  if (m.LeftEnd < 0 || m.LeftEnd > 2) return r.Fail(kBadLeftEnd);
  if (m.RightEnd < 0 || m.RightEnd > 2) return r.Fail(kBadRightEnd);
  // A pinned or fixed end has no cantilever, as in the main window.
  if (m.LeftEnd != model::kCantilever) m.CantileverLength[1] = 0;
  if (m.RightEnd != model::kCantilever) m.CantileverLength[2] = 0;

  if (input.contains("UniformLoad") && !r.Number(input["UniformLoad"], "UniformLoad", m.UniformLoad[1])) {
    return false;
  }
  if (!(m.UniformLoad[1] > 0)) return r.Fail(kNoUniformLoad);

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

BatchOutcome RunBatch(const std::string& input_text) {
  BatchOutcome outcome;
  const auto fail = [&outcome](const std::string& message) {
    outcome.exit_status = 2;
    outcome.output.clear();
    outcome.error = "dimtra-calc: " + message;
    return outcome;
  };

  json input;
  try {
    input = json::parse(input_text);
  } catch (const json::parse_error& e) {
    return fail(std::string("ungültiges JSON: ") + e.what());
  } catch (const json::out_of_range& e) {
    return fail(std::string("eine Zahl ist nicht endlich: ") + e.what());
  }

  DesignModel m;
  InputError error;
  if (!ReadMember(input, m, error)) return fail(error.message);

  model::ClearCantileverResults(m);
  model::RunAnalysis(m);
  json out = AnalysisResults(m);
  if (!AllFinite(out)) return fail("das Ergebnis ist nicht endlich (Abmessungen oder Lasten prüfen)");
  outcome.output = out.dump(2) + "\n";
  return outcome;
}

std::string HelpText() {
  return R"(Aufruf: dimtra-calc [DATEI]
       dimtra-calc --help

Berechnet einen Durchlaufträger (1 bis 8 Felder, Kragarme) wie das Programm
Dimtra und schreibt die Resultate als JSON auf die Standardausgabe. Die
Eingabe ist ein JSON-Objekt aus DATEI oder von der Standardeingabe.

Eingabe (Längen in m, Lasten in kN und kN/m, abwärts positiv):
  MemberKind        "T" Träger, "S" Sparren, "P" Platte        (Vorgabe "T")
  LeftEnd, RightEnd 0 gelenkig, 1 eingespannt, 2 Kragarm        (Vorgabe 0)
  CantileverLength  [links, rechts], 0 = kein Kragarm          (Vorgabe [0, 0])
  SpanLength        Feldlängen, 1 bis 8 Werte                  (nötig)
  StiffnessRatio    J/Jc je Feld                               (Vorgabe 1)
  UniformLoad       Gleichlast über alle Felder, > 0           (nötig)
  Loads             bis 50 Lasten, je Last:
    LoadSpan        0 linker Kragarm, 1..n Feld, n+1 rechter Kragarm
    LoadType        1 Einzellast, 2 Gleichlast, 3 Teilgleichlast, 4 Trapezlast
    LoadValue1      P (kN) oder q bzw. q links (kN/m)
    LoadValue2      q rechts der Trapezlast (kN/m)
    LoadPosition    Lage a in m vom linken Feldende (linker Kragarm: vom freien Ende)
    LoadWidth       belastete Länge der Teilgleichlast in m

Beispiel:
  {"MemberKind": "T", "LeftEnd": 0, "RightEnd": 2, "CantileverLength": [0.0, 1.5],
   "SpanLength": [5.0, 4.0], "UniformLoad": 10.0,
   "Loads": [{"LoadSpan": 1, "LoadType": 1, "LoadValue1": 8.0, "LoadPosition": 1.5}]}

Ausgabe: SupportMoment, SupportReaction, ShearLeft, ShearRight je Auflager;
SpanMaxMoment ... SpanMinShearAt und SpanDeflectionEJ (DEJ in kNm3) je Feld;
die gleichen Cantilever...-Werte als [links, rechts]; die sechs Envelope...-Werte.

Fehlerhafte Eingabe: Rückgabewert 2, eine Zeile auf der Fehlerausgabe.
)";
}

}  // namespace cli
