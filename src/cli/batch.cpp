#include "cli/batch.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "calc/design_inputs.h"
#include "calc/design_table.h"
#include "calc/panel.h"
#include "calc/proposal.h"
#include "calc/width_table.h"
#include "cli/batch_design_extras.h"
#include "cli/batch_post.h"
#include "cli/batch_slab.h"
#include "cli/result_writers.h"
#include "model/analysis.h"
#include "model/analysis_input.h"
#include "model/base_values_file.h"
#include "model/load_checks.h"
#include "project/member_input.h"
#include "project/project_file.h"

namespace cli {

using model::DesignModel;
using nlohmann::json;

namespace {

using project::Reader;

// The roof pitch of a rafter, in degrees: 0 up to, not including, 90.
bool CheckRoofPitch(Reader& r, double pitch) { return project::CheckRoofPitch(r, pitch, "Design.RoofPitch"); }

// ---- the results, written by either writer (cli/result_writers.h) ---------------

template <class Writer>
void Field(Writer& w, std::string_view key, double value) {
  w.Key(key);
  w.Number(value);
}

template <class Writer>
void Supports(Writer& w, std::string_view key, const model::CaseTable<12>& table, int count) {
  w.Key(key);
  w.BeginArray();
  for (int i = 1; i <= count; ++i) w.Number(table[i][1]);
  w.EndArray();
}

template <class Writer>
void Sides(Writer& w, std::string_view key, const model::CaseTable<3>& table) {
  w.Key(key);
  w.BeginArray();
  w.Number(table[1][1]);
  w.Number(table[2][1]);
  w.EndArray();
}

// The analysis results of load case 1, as members of the open object, in
// two parts: those whose keys sort before "NotchGoverns" and the others.
// The results are written in the order of the output (the keys sorted), so
// that the line writer need not move them; a width table's keys go between
// the parts.
template <class Writer>
void WriteAnalysisCantileversAndEnvelope(const DesignModel& m, Writer& w) {
  Sides(w, "CantileverDeflectionEJ", m.CantileverDeflectionEJ);
  Sides(w, "CantileverMaxMoment", m.CantileverMaxMoment);
  Sides(w, "CantileverMaxMomentAt", m.CantileverMaxMomentAt);
  Sides(w, "CantileverMaxShear", m.CantileverMaxShear);
  Sides(w, "CantileverMaxShearAt", m.CantileverMaxShearAt);
  Sides(w, "CantileverMinMoment", m.CantileverMinMoment);
  Sides(w, "CantileverMinMomentAt", m.CantileverMinMomentAt);
  Sides(w, "CantileverMinShear", m.CantileverMinShear);
  Sides(w, "CantileverMinShearAt", m.CantileverMinShearAt);
  Field(w, "EnvelopeCantileverDEJ", m.EnvelopeCantileverDEJ[1]);
  Field(w, "EnvelopeMaxMoment", m.EnvelopeMaxMoment[1]);
  Field(w, "EnvelopeMaxShear", m.EnvelopeMaxShear[1]);
  Field(w, "EnvelopeMinMoment", m.EnvelopeMinMoment[1]);
  Field(w, "EnvelopeMinShear", m.EnvelopeMinShear[1]);
  Field(w, "EnvelopeSpanDEJ", m.EnvelopeSpanDEJ[1]);
}

template <class Writer>
void WriteAnalysisSpansAndSupports(const DesignModel& m, Writer& w) {
  const int n = m.SpanCount;
  Supports(w, "ShearLeft", m.ShearLeft, n + 1);
  Supports(w, "ShearRight", m.ShearRight, n + 1);
  Supports(w, "SpanDeflectionEJ", m.SpanDeflectionEJ, n);
  Supports(w, "SpanMaxMoment", m.SpanMaxMoment, n);
  Supports(w, "SpanMaxMomentAt", m.SpanMaxMomentAt, n);
  Supports(w, "SpanMaxShear", m.SpanMaxShear, n);
  Supports(w, "SpanMaxShearAt", m.SpanMaxShearAt, n);
  Supports(w, "SpanMinMoment", m.SpanMinMoment, n);
  Supports(w, "SpanMinMomentAt", m.SpanMinMomentAt, n);
  Supports(w, "SpanMinShear", m.SpanMinShear, n);
  Supports(w, "SpanMinShearAt", m.SpanMinShearAt, n);
  Supports(w, "SupportMoment", m.SupportMoment, n + 1);
  Supports(w, "SupportReaction", m.SupportReaction, n + 1);
}

// The width table of a beam product as the design results window shows it.
struct BeamTable {
  calc::WidthTableResult table;
  std::string_view warning;  // the height limit of the product, or ""
};

// "NotchGoverns" and "RequiredInertia" of the width table, as members of
// the open object.
template <class Writer>
void WriteBeamTableHead(const BeamTable& b, Writer& w) {
  w.Key("NotchGoverns");
  w.Boolean(b.table.NotchGoverns);
  Field(w, "RequiredInertia", b.table.RequiredInertia);
}

// "Warning" and "WidthTable" (a row per visible width), as members of the
// open object.
template <class Writer>
void WriteBeamTableRows(const BeamTable& b, Writer& w) {
  const calc::WidthTableResult& t = b.table;
  w.Key("Warning");
  w.String(b.warning);
  w.Key("WidthTable");
  w.BeginArray();
  for (int i = 1; i <= t.VisibleRows; ++i) {
    // The columns of the window, in the order of the output (sorted keys).
    w.BeginObject();
    Field(w, "AllowableBendingStress", t.AllowableBendingStress[i]);
    Field(w, "AllowableShearStress", t.AllowableShearStress[i]);
    Field(w, "BendingStress", t.BendingStress[i]);
    w.Key("DeflectionRatio");  // none without a deflection
    if (t.DeflectionRatio[i]) {
      w.Number(*t.DeflectionRatio[i]);
    } else {
      w.Null();
    }
    Field(w, "DesignHeight", t.ShownHeight[i]);
    Field(w, "HeightForBending", t.HeightForBending[i]);
    Field(w, "HeightForDeflection", t.HeightForDeflection[i]);
    Field(w, "HeightForShear", t.HeightForShear[i]);
    Field(w, "ShearStress", t.ShearStress[i]);
    Field(w, "SizeFactor", t.SizeFactor[i]);
    Field(w, "TiltFactor", t.TiltFactor[i]);
    Field(w, "Width", calc::RowWidth(i));
    w.EndObject();
  }
  w.EndArray();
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

// The "Design" of a beam or a rafter (a slab's is ReadSlabDesign's).
bool ReadDesign(Reader& r, const json& input, const DesignModel& m, DesignRequest& d) {
  static const std::set<std::string, std::less<>> kKeys{
      "Product",  "DurationFactor",   "MoistureFactor", "CreepFactor", "DeflectionLimit",
      "TiltMode", "RestraintSpacing", "Notch",          "RoofPitch",   "BaseValues"};
  if (!r.KnownKeys(input, kKeys, "Design")) return false;
  if (!input.contains("Product")) return r.Fail("Design: Product fehlt");
  if (!input["Product"].is_string()) return r.Fail("Design.Product: Text erwartet");
  d.product = input["Product"].get<std::string>();
  if (d.product != "Manuell") {
    for (const auto& info : calc::kBeamProducts) {
      if (d.product == info.Caption) d.beam = info.Product;
    }
    if (!d.beam && IsSlabProduct(d.product)) {
      return r.Fail("Design.Product " + Quoted(d.product) + " gilt nur für Platten (MemberKind \"P\")");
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
    const auto item = input.find(n.key);
    if (item != input.end() && !r.Number(*item, std::string("Design.") + n.key, *n.value)) return false;
  }
  if (d.tilt_mode != calc::kTiltModeContinuous && d.tilt_mode != calc::kTiltModeRestraints) {
    return r.Fail("Design.TiltMode muss 1 (durchgehend gehalten) oder 0.1 (Kipphalterung) sein");
  }
  if (d.restraint_spacing < 0) return r.Fail("Design.RestraintSpacing: Abstand ist negativ!");
  if (!CheckDesignValues(d.duration_factor, d.moisture_factor, d.creep_factor, d.deflection_limit, r.error)) {
    return false;
  }
  // Lateral restraints need their spacing, as the coefficients window asks for it.
  calc::TiltInput tilt;
  tilt.TiltMode = d.tilt_mode;
  tilt.RestraintSpacing = d.restraint_spacing;
  if (const calc::InputError e = calc::CheckTilt(tilt); e != calc::InputError::None) {
    return r.Fail("Design.RestraintSpacing: " + std::string(calc::InputErrorMessage(e)));
  }
  const calc::MemberKind kind = calc::MemberKindFromCode(m.MemberKind);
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

// The width table exactly as the design results window computes it.
bool DesignResults(Reader& r, const DesignRequest& d, const BatchOptions& options, DesignModel& m, BeamTable& out,
                   calc::TableSettings& used) {
  model::ProductBaseValues base;
  if (d.beam) {
    if (!ObtainBaseValues(options, m.BaseValues, r.error)) return false;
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
  used = s;

  out.table = calc::ComputeWidthTable(calc::WidthTableInputFromModel(m, s));
  const calc::WidthTableResult& t = out.table;
  if (t.Error != calc::InputError::None) return r.Fail(std::string(calc::InputErrorMessage(t.Error)));
  out.warning = d.beam ? calc::HeightLimitWarning(*d.beam, s.NotchDepth, t.DesignHeight[1]) : std::string_view();
  return true;
}

}  // namespace

namespace {

// The keys of a member: those of the main window and "Design".
const std::set<std::string, std::less<>>& InputKeys() {
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> k = project::MemberKeys();
    k.insert("Design");
    return k;
  }();
  return keys;
}

// What ReadMember does for a member (not a project file), into a model that
// holds the start values.
bool ReadMemberIntoStartModel(const json& input, DesignModel& m, InputError& error) {
  Reader r{error};
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  if (!r.KnownKeys(input, InputKeys(), "Eingabe")) return false;
  return project::ReadMemberKeys(input, m, r, project::MemberCheck::ForAnalysis);
}

}  // namespace

bool ObtainBaseValues(const BatchOptions& options, BaseValueTable& out, InputError& error) {
  if (options.base_values) {
    out = *options.base_values;
    return true;
  }
  const model::BaseValuesRead file = model::ReadBaseValues(options.base_values_path);
  if (!file.Values) {
    error.message = BaseValuesError(file, options.base_values_path);
    return false;
  }
  out = *file.Values;
  return true;
}

std::string BaseValuesError(const model::BaseValuesRead& read, const std::string& path) {
  if (read.Missing) return "Grundwerte-Datei fehlt: " + path;
  if (read.Unreadable) return "Grundwerte-Datei kann nicht gelesen werden: " + path;
  return "Grundwerte-Datei " + path + ": " + read.Problem;
}

bool ReadMember(const json& input, DesignModel& m, InputError& error) {
  if (project::IsProjectFile(input)) {
    project::Project read;
    if (!project::ReadProject(input, read, error, project::MemberCheck::ForAnalysis)) return false;
    m = read.Model;
    return true;
  }
  m = model::StartModel();
  return ReadMemberIntoStartModel(input, m, error);
}

namespace {

// The "Design" of a project file: the table of its last beam product or
// "Manuell", with the project's coefficients, as the design results window
// computes it when the project is opened (with "Kriechen" as the creep
// window hands it on from the project's choices).  Empty when the project names no
// such table.
bool DesignOfProject(Reader& r, const project::Project& p, const BatchOptions& options, std::optional<json>& out) {
  const DesignModel& m = p.Model;
  const model::DesignSettings s = project::DesignSettingsOf(m);
  const model::MemberKind kind = model::MemberKindOf(m);
  if (s.Product.empty()) return true;
  if (kind == model::MemberKind::Slab) {
    // The slab strip as the window sizes it: BLX, "Manuell" with the three
    // values typed, or LAY with the build-up kept in the project.
    json d{{"Product", s.Product}, {"DurationFactor", m.DurationFactor}, {"MoistureFactor", m.MoistureFactor}};
    d["CreepFactor"] = calc::CreepFactorValueHandedOn(m);
    if (s.DeflectionLimit) d["DeflectionLimit"] = *s.DeflectionLimit;
    if (s.ManualBaseValues)
      d["BaseValues"] = {(*s.ManualBaseValues)[0], (*s.ManualBaseValues)[1], (*s.ManualBaseValues)[2]};
    const calc::PanelBuildUp layers = calc::PanelBuildUpFromModel(m);
    // A count the build-up window refuses is not replaced by the first
    // build-up of three layers.
    const std::optional<double>& count = m.PanelLayers[calc::kLayerCountCell];
    if (s.Product == "LAY" && count && !calc::TypedLayerCount(*count)) {
      return r.Fail("PanelLayers.LayerCount: " + std::string(calc::kMessageLayerCountOutOfRange));
    }
    if (s.Product == "LAY" && layers.LayerCount > 0) {
      json list = json::array();
      for (int i = 0; i < layers.LayerCount; ++i) {
        list.push_back({{"Thickness", layers.Thickness[i]},
                        {"Direction", std::string(calc::LayerDirectionCode(layers.Direction[i]))}});
      }
      d["Layers"] = std::move(list);
    }
    out = std::move(d);
    return true;
  }
  json d{{"Product", s.Product},
         {"DurationFactor", m.DurationFactor},
         {"MoistureFactor", m.MoistureFactor},
         {"TiltMode", m.TiltMode}};
  d["CreepFactor"] = calc::CreepFactorValueHandedOn(m);
  if (s.DeflectionLimit) d["DeflectionLimit"] = *s.DeflectionLimit;
  if (m.RestraintSpacing) d["RestraintSpacing"] = *m.RestraintSpacing;
  if (kind == model::MemberKind::Rafter) {
    d["Notch"] = p.Notch;
    d["RoofPitch"] = m.RoofPitch;
  }
  if (s.ManualBaseValues) {
    // The window's "Manuell" makes heights in the steps of GRD II.
    BaseValueTable file;
    if (!ObtainBaseValues(options, file, r.error)) return false;
    const auto& v = *s.ManualBaseValues;
    d["BaseValues"] = {v[0], v[1], v[2], file[calc::kManualHeightStepGroup].HeightStep};
  }
  out = std::move(d);
  return true;
}

}  // namespace

namespace {

// What one input computes to, before it is written.
struct Computed {
  bool post_only = false;  // a post under a typed force: no member
  DesignModel m;           // analysed
  std::optional<BeamTable> beam_table;
  // What the slab, the T-section, the optimisation and the post add, keyed
  // as in the output.
  json extras = json::object();
};

bool Compute(std::string_view input_text, const BatchOptions& options, Computed& c, std::string& message,
             int first_line) {
  InputError error;
  const auto fail = [&](std::string text) {
    message = std::move(text);
    return false;
  };
  json input;
  if (!project::ParseJson(input_text, input, error, first_line)) return fail(error.message);

  DesignModel& m = c.m;
  // A post under a typed force needs no member.
  if (PostOnlyInput(input)) {
    c.post_only = true;
    if (!AddPostDesign(input, nullptr, options, c.extras, error)) return fail(error.message);
    return true;
  }
  // The post is sized from the member's reactions once it is analysed.  A
  // project file's "Post" is read with the project; a member's is taken
  // out here.
  json post_input;  // null: no post
  if (!project::IsProjectFile(input) && input.is_object() && input.contains("Post")) {
    post_input["Post"] = std::move(input["Post"]);
    input.erase("Post");
  }
  std::optional<project::PostRequest> project_post;
  DesignExtras extras;
  if (!TakeDesignExtras(input, extras, error)) return fail(error.message);
  // The "Design" of the input, or the one a project file names.
  std::optional<json> project_design;
  const json* design_input = nullptr;
  Reader r{error};
  if (project::IsProjectFile(input)) {
    project::Project read;
    if (!project::ReadProject(input, read, error, project::MemberCheck::ForAnalysis)) return fail(error.message);
    if (!DesignOfProject(r, read, options, project_design)) return fail(error.message);
    if (project_design) design_input = &*project_design;
    project_post = read.Post;
    m = std::move(read.Model);
  } else {
    // c.m is fresh: it holds the start values.
    if (!ReadMemberIntoStartModel(input, m, error)) return fail(error.message);
    if (const auto design = input.find("Design"); design != input.end()) design_input = &*design;
  }

  // A slab is sized as one strip (BLX, "Manuell", LAY): cli/batch_slab.
  const bool is_slab = model::MemberKindOf(m) == model::MemberKind::Slab;
  const bool slab = design_input != nullptr && is_slab;
  // The T-section and the cost choice are made of beam products: a slab has neither.
  if (is_slab && (extras.TSection || extras.Optimise)) {
    return fail(std::string(extras.TSection ? "TSection" : "Optimise") +
                ": gilt nur für Träger und Sparren, nicht für eine Platte (MemberKind \"P\")");
  }
  DesignRequest design;
  SlabDesignRequest slab_design;
  if (slab) {
    if (!ReadSlabDesign(*design_input, slab_design, error)) return fail(error.message);
  } else if (design_input) {
    if (!ReadDesign(r, *design_input, m, design)) return fail(error.message);
  }

  model::ClearCantileverResults(m);
  model::RunAnalysis(m);
  if (slab) {
    if (!SlabDesignResults(slab_design, options, m, c.extras, error)) return fail(error.message);
  } else if (design_input) {
    calc::TableSettings settings;
    if (!DesignResults(r, design, options, m, c.beam_table.emplace(), settings)) return fail(error.message);
    if (!DesignExtraResults(extras, settings, options, m, c.extras, error)) return fail(error.message);
  }
  if (project_post) {
    if (!AddPostDesign(*project_post, &m, options, c.extras, error)) return fail(error.message);
  } else if (!AddPostDesign(post_input, &m, options, c.extras, error)) {
    return fail(error.message);
  }
  return true;
}

// The results of one input, with either writer: one object.  A member's
// results must be finite (a post alone is written as it comes).
template <class Writer>
void WriteResults(const Computed& c, Writer& w) {
  w.BeginObject();
  // The analysis and the width table interleaved in the order of their keys.
  if (!c.post_only) WriteAnalysisCantileversAndEnvelope(c.m, w);
  if (c.beam_table) WriteBeamTableHead(*c.beam_table, w);
  if (!c.post_only) WriteAnalysisSpansAndSupports(c.m, w);
  if (c.beam_table) WriteBeamTableRows(*c.beam_table, w);
  for (const auto& [key, value] : c.extras.items()) {
    w.Key(key);
    w.Value(value);
  }
  w.EndObject();
}

constexpr const char* kResultNotFinite = "das Ergebnis ist nicht endlich (Abmessungen oder Lasten prüfen)";

}  // namespace

bool Calculate(std::string_view input_text, const BatchOptions& options, json& out, std::string& message,
               int first_line) {
  Computed c;
  if (!Compute(input_text, options, c, message, first_line)) return false;
  JsonTreeWriter w;
  WriteResults(c, w);
  out = std::move(w.Result());
  if (!c.post_only && !AllNumbersFinite(out)) {
    message = kResultNotFinite;
    return false;
  }
  return true;
}

bool CalculateLine(std::string_view input_text, const BatchOptions& options, JsonLineWriter& line, std::string& message,
                   int first_line) {
  Computed c;
  if (!Compute(input_text, options, c, message, first_line)) return false;
  line.Clear();
  WriteResults(c, line);
  if (!c.post_only && !line.Finite()) {
    message = kResultNotFinite;
    return false;
  }
  return true;
}

BatchOutcome RunBatch(std::string_view input_text, const BatchOptions& options) {
  BatchOutcome outcome;
  json out;
  std::string message;
  if (!Calculate(input_text, options, out, message)) {
    outcome.exit_status = 2;
    outcome.error = "dimtra-calc: " + EscapeForMessage(message);
    return outcome;
  }
  outcome.output = out.dump(2) + "\n";
  return outcome;
}

std::string HelpText() {
  return std::string(R"(Aufruf: dimtra-calc [--base-values GRUNDWERTE] [DATEI]
       dimtra-calc --lines [--base-values GRUNDWERTE] [DATEI]
       dimtra-calc --help

Berechnet einen Durchlaufträger (1 bis 8 Felder, Kragarme) wie das Programm
Dimtra und schreibt die Resultate als JSON auf die Standardausgabe. Die
Eingabe ist ein JSON-Objekt aus DATEI oder von der Standardeingabe, auch
eine Projektdatei (.dimtra) des Programms.

--lines: JSON Lines, ein Träger oder Projekt je Zeile; je Eingabezeile eine
Zeile Resultate in derselben Reihenfolge. Eine fehlerhafte Zeile ergibt
{"Error": "..."} (ein Syntaxfehler nennt seine Zeile der Eingabe), die übrigen
werden trotzdem berechnet; Rückgabewert dann 2.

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

Bemessung (optional), Objekt "Design" wie im Fenster "Resultate Bemessung",
für Träger und Sparren (Platten: siehe unten):
  Product           "GLT", "RAV", "BLC", "GRD II" oder "Manuell"   (nötig)
  DurationFactor    Lastdauerbeiwert Cd, 0.5 bis 2             (Vorgabe 1)
  MoistureFactor    Holzfeuchtebeiwert Cw, 0.5 bis 2           (Vorgabe 1)
  CreepFactor       Kriechen, 1 bis 10                         (Vorgabe 1.2)
  DeflectionLimit   W zul, Durchbiegung l/W, 50 bis 10000      (Vorgabe 300)
  TiltMode          1 Biegedruckseite gehalten, 0.1 Kipphalterung (Vorgabe 1)
  RestraintSpacing  Abstand der Kipphalterung in m, über 0 bis 1000;
                    nötig mit TiltMode 0.1                     (Vorgabe 0)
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

)") + std::string(SlabHelpText()) +
         DesignExtrasHelp() + R"(
Projektdatei ("Format": "dimtra-project", "Version": 1): die Schlüssel oben
ausser "Design", dazu Notch, SelfWeight, LiveLoad, SuperimposedLoad, SnowLoad,
UniformLoadSheet, LineLoadsOnly, RoofPitch, RoofShapeFactor, RoofForm,
DurationFactor, MoistureFactor, TiltMode, RestraintSpacing, Creep, CreepFactor,
DeflectionLimit, Product, ManualBaseValues, ProposalWidth, ProposalHeight,
PanelLayers, Post, ProjectTitle, Remark1 und Remark2 (je höchstens 60
Zeichen, ohne Steuerzeichen). Nennt Product ein Produkt oder "Manuell", folgt
die Breitentabelle wie mit "Design".

Ganze Zahlen dürfen auch als 2.0 geschrieben werden; jeder Schlüssel steht
höchstens einmal in seinem Objekt; Werte sind höchstens 16 Ebenen tief
ineinander verschachtelt.

Fehlerhafte Eingabe: Rückgabewert 2, eine Zeile auf der Fehlerausgabe. Ebenso,
wenn die Resultate nicht vollständig geschrieben werden können (Datenträger
voll, Ausgabe geschlossen).
)" + PostHelpText();
}

}  // namespace cli
