// What the post window "Bemessung von Pfosten" shows, kept in the design
// model so that its print dialog prints the post report from here and never
// from the window's boxes.  The window writes it whenever what it shows
// changes.  The table and check values are the texts the window shows; the
// inputs and the user's section are the numbers it computes with (read from
// its boxes by the leading-number rule), in the general format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/shown_verdict.h"

namespace model {

// One row of the post table.
struct PostRowShown {
  std::string Width;  // mm
  // False for a width too small to carry the force ("Breite zu klein"): the
  // row shows its width and remark only.
  bool ValuesShown = false;
  std::string ChosenHeight;     // "gewählt", mm
  std::string BucklingHeight;   // "Knicken", mm
  std::string BearingHeight;    // "Auflager", mm
  bool BearingGoverns = false;  // the "Auflager" cell in bold red
  std::string EffectiveStress;  // N/mm2
  std::string AllowableStress;  // N/mm2
  std::string Remark;           // empty when there is none

  friend bool operator==(const PostRowShown&, const PostRowShown&) = default;
};

// The user's own section, once "Prüfe Querschnitt" has shown its results.
struct PostCheckShown {
  std::string Width;   // mm
  std::string Height;  // mm
  std::string EffectiveStress;
  std::string AllowableStress;
  std::string Remark;  // empty when there is none
  ShownVerdict Verdict;

  friend bool operator==(const PostCheckShown&, const PostCheckShown&) = default;
};

struct PostState {
  std::string ProductCode;                      // "GLT", "RAV", "BLC", "GRDII"; empty before a product
  std::string SupportNumber = "kein Auflager";  // the support whose reaction is the force
  std::string PostLoad;                         // force, kN
  std::string BucklingLength;                   // m
  std::string DurationFactor;                   // Cd
  std::string MoistureFactor;                   // Cw
  std::string BearingStrength;                  // N/mm2, across the grain
  std::string CompressionStrength;              // N/mm2, along the grain
  bool BearingGoverns = false;                  // "Auflagerdruck ist massgebend!" shown
  std::vector<PostRowShown> Rows;               // the rows shown, 100 mm first
  std::optional<PostCheckShown> Check;

  friend bool operator==(const PostState&, const PostState&) = default;
};

}  // namespace model
