#include "cli/batch_post.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/post.h"
#include "cli/result_writers.h"

namespace cli {

using nlohmann::json;
using project::Reader;

namespace {

struct PostRequest {
  calc::PostProduct product = calc::PostProduct::GLT;
  calc::PostInput post;
  std::optional<int> support;  // the force is this support's reaction
  std::optional<calc::PostCheckInput> check;
};

// A support number: a whole number, written as 2 or 2.0.
bool ReadSupport(Reader& r, const json& value, int& out) {
  const std::string where = "Post.Support";
  if (!value.is_number()) return r.Fail(where + ": ganze Zahl erwartet");
  const double v = value.get<double>();
  if (!std::isfinite(v) || std::trunc(v) != v) return r.Fail(where + ": ganze Zahl erwartet");
  if (v < 1 || v > model::kMaxSpans + 1) {
    return r.Fail(where + ": " + value.dump() + " bezeichnet kein Auflager (1 bis 9)");
  }
  out = static_cast<int>(v);
  return true;
}

bool ReadProduct(Reader& r, const json& value, calc::PostProduct& out) {
  if (!value.is_string()) return r.Fail("Post.Product: Text erwartet");
  const std::string name = value.get<std::string>();
  // The captions of the post window's product buttons, without their blanks.
  const struct {
    const char* name;
    calc::PostProduct product;
  } products[] = {{"GLT", calc::PostProduct::GLT},
                  {"RAV", calc::PostProduct::RAV},
                  {"BLC", calc::PostProduct::BLC},
                  {"GRD II", calc::PostProduct::GRDII}};
  for (const auto& p : products) {
    if (name == p.name) {
      out = p.product;
      return true;
    }
  }
  return r.Fail("Post.Product " + Quoted(name) + " ist unbekannt (GLT, RAV, BLC oder GRD II)");
}

bool ReadPost(Reader& r, const json& input, PostRequest& p) {
  if (!r.KnownKeys(input,
                   {"Product", "Load", "Support", "BucklingLength", "DurationFactor", "MoistureFactor",
                    "BearingStrength", "Check"},
                   "Post")) {
    return false;
  }
  if (!input.contains("Product")) return r.Fail("Post: Product fehlt");
  if (!ReadProduct(r, input["Product"], p.product)) return false;

  const bool load = input.contains("Load");
  const bool support = input.contains("Support");
  if (load == support) return r.Fail("Post: entweder Load (kN) oder Support (Auflager) angeben");
  if (load && !r.Number(input["Load"], "Post.Load", p.post.Load)) return false;
  if (support) {
    int k = 0;
    if (!ReadSupport(r, input["Support"], k)) return false;
    p.support = k;
  }
  if (!input.contains("BucklingLength")) return r.Fail("Post: BucklingLength fehlt");
  const struct {
    const char* key;
    double* value;
  } numbers[] = {{"BucklingLength", &p.post.BucklingLength},
                 {"DurationFactor", &p.post.DurationFactor},
                 {"MoistureFactor", &p.post.MoistureFactor},
                 {"BearingStrength", &p.post.BearingStrength}};
  for (const auto& n : numbers) {
    if (input.contains(n.key) && !r.Number(input[n.key], std::string("Post.") + n.key, *n.value)) return false;
  }

  if (input.contains("Check")) {
    const json& check = input["Check"];
    if (!r.KnownKeys(check, {"Width", "Height"}, "Post.Check")) return false;
    calc::PostCheckInput c;
    for (const char* key : {"Width", "Height"}) {
      if (!check.contains(key)) return r.Fail(std::string("Post.Check: ") + key + " fehlt");
    }
    if (!r.Number(check["Width"], "Post.Check.Width", c.Width)) return false;
    if (!r.Number(check["Height"], "Post.Check.Height", c.Height)) return false;
    p.check = c;
  }
  return true;
}

// A force as the post window's "#0.00" box shows it and reads it back: the
// value rounded to hundredths, halves away from zero on its decimal value
// written with 15 significant digits (1.005 gives 1.01 although its binary
// value lies a hair below).
double AsShownWithTwoDecimals(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  char text[32];
  std::snprintf(text, sizeof text, "%.14e", std::fabs(value));  // d.dddddddddddddde+XX
  std::int64_t digits = 0;                                      // the 15 digits
  for (const char* c = text; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') digits = digits * 10 + (*c - '0');
  }
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // |value| × 100 = digits × 10^(exponent - 12)
  const int shift = 12 - exponent;
  if (shift <= 0) return value;  // no digits below a hundredth
  if (shift > 15) return 0.0;    // below half a hundredth
  std::int64_t divisor = 1;
  for (int i = 0; i < shift; ++i) divisor *= 10;
  const std::int64_t hundredths = (digits + divisor / 2) / divisor;
  const double rounded = static_cast<double>(hundredths) / 100.0;
  return value < 0 ? -rounded : rounded;
}

json Value(double value) { return value; }

json Rows(const calc::PostTableResult& t) {
  json rows = json::array();
  for (int i = 0; i < t.RowCount; ++i) {
    const calc::PostRow& row = t.Rows[i];
    // A width too small shows its width and remark only.
    const bool shown = !row.WidthTooSmall;
    const auto value = [shown](double v) { return shown ? json(v) : json(nullptr); };
    rows.push_back({{"Width", row.Width},
                    {"ChosenHeight", value(row.ChosenHeight)},
                    {"BucklingHeight", value(row.BucklingHeight)},
                    {"BearingHeight", value(row.BearingHeight)},
                    {"BearingGoverns", shown ? json(row.BearingGoverns) : json(nullptr)},
                    {"EffectiveStress", value(row.EffectiveStress)},
                    {"AllowableStress", value(row.AllowableStress)},
                    {"Remark", std::string(calc::PostRemarkText(row.Remark))}});
  }
  return rows;
}

}  // namespace

bool PostOnlyInput(const json& input) { return input.is_object() && input.size() == 1 && input.contains("Post"); }

bool ComputePost(const json& post, const model::DesignModel* member, const BatchOptions& options, PostDesign& out,
                 InputError& error) {
  Reader r{error};
  PostRequest p;
  if (!ReadPost(r, post, p)) return false;

  std::string where = "Post: ";
  if (p.support) {
    const int k = *p.support;
    if (member == nullptr) return r.Fail("Post.Support verlangt einen Träger (SpanLength, UniformLoad)");
    if (k > member->SpanCount + 1) {
      return r.Fail("Post.Support " + std::to_string(k) + ": der Träger hat nur " +
                    std::to_string(member->SpanCount + 1) + " Auflager");
    }
    p.post.Load = AsShownWithTwoDecimals(member->SupportReaction[k][1]);
    where = "Post.Support " + std::to_string(k) + ": ";
  }

  BaseValueTable file;
  if (!ObtainBaseValues(options, file, error)) return false;
  const calc::PostProductInfo& info = calc::PostProductData(p.product);
  const double heightStep = file[info.BaseValueGroup].HeightStep;

  out = PostDesign{};
  out.Product = p.product;
  out.Support = p.support;
  out.Input = p.post;
  out.Table = calc::SizePost(calc::PostTableInputFor(p.product, p.post, heightStep));
  if (out.Table.Error != calc::PostError::None) {
    return r.Fail(where + std::string(calc::PostErrorMessage(out.Table.Error)));
  }
  if (p.check) {
    calc::PostCheckInput in = *p.check;
    in.Post = p.post;
    in.Post.CompressionStrength = info.CompressionStrength;
    out.CheckInput = in;
    out.Check = calc::CheckPost(in);
    if (out.Check->Error != calc::PostError::None) {
      return r.Fail("Post.Check: " + std::string(calc::PostErrorMessage(out.Check->Error)));
    }
  }
  return true;
}

bool AddPostDesign(const json& input, const model::DesignModel* member, const BatchOptions& options, json& out,
                   InputError& error) {
  if (!input.is_object() || !input.contains("Post")) return true;
  Reader r{error};
  PostDesign sized;
  if (!ComputePost(input["Post"], member, options, sized, error)) return false;
  const calc::PostTableResult& t = sized.Table;

  json design;
  design["Rows"] = Rows(t);
  design["BearingGoverns"] = t.BearingGoverns;
  design["ShortTermOnly"] = t.ShortTermOnly;
  design["Stopped"] = t.Stopped;
  // The message box the window shows after the table, or "".
  std::string_view message;
  if (t.Stopped) {
    message = calc::kMessagePostNoSolution;
  } else if (t.ShortTermOnly) {
    message = calc::kMessagePostShortTerm;
  }
  design["Message"] = std::string(message);

  if (sized.Check) {
    const calc::PostCheckResult& c = *sized.Check;
    // Without a solution the window leaves its results hidden.
    const auto value = [&c](double v) { return c.NoSolution ? json(nullptr) : Value(v); };
    design["Check"] = {{"EffectiveStress", value(c.EffectiveStress)},
                       {"AllowableStress", value(c.AllowableStress)},
                       {"Remark", c.NoSolution ? std::string() : c.Remark},
                       {"NoSolution", c.NoSolution}};
  }
  if (!AllNumbersFinite(design)) return r.Fail("Post: das Ergebnis ist nicht endlich");
  out["PostDesign"] = design;
  return true;
}

std::string PostHelpText() {
  return R"(
Pfosten (optional), Objekt "Post" wie im Fenster "Bemessung von Pfosten":
  Product           "GLT", "RAV", "BLC" oder "GRD II"           (nötig)
  Load              Druckkraft in kN, > 0                  (Load oder Support)
  Support           k: die Reaktion von Auflager k des Trägers, auf
                    zwei Stellen gerundet wie im Fenster   (Load oder Support)
  BucklingLength    Knicklänge in m, > 0                       (nötig)
  DurationFactor    Cd, > 0                                    (Vorgabe 1)
  MoistureFactor    Cw, > 0                                    (Vorgabe 1)
  BearingStrength   zul. Druck senkrecht zur Faser in N/mm2, > 0 (Vorgabe 1.2)
  Check             {"Width": mm, "Height": mm}: eigener Querschnitt
Mit "Load" ist kein Träger nötig; die Eingabe darf nur "Post" enthalten.
Das Höhenraster des Produkts stammt aus den Grundwerten.
Ausgabe PostDesign: Rows (je Breite Width, ChosenHeight, BucklingHeight,
BearingHeight, BearingGoverns, EffectiveStress, AllowableStress, Remark; null
für Werte, die das Fenster nicht zeigt, "Breite zu klein"), BearingGoverns,
ShortTermOnly, Stopped (LambdaK > 200: nur die Zeilen davor), Message (die
Meldung des Fensters oder ""), mit "Check" zusätzlich Check
(EffectiveStress, AllowableStress, Remark, NoSolution).
)";
}

}  // namespace cli
