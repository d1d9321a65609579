// The kinds of member and the roof forms, and the codes the design model
// keeps for them: the one-letter MemberKind ("T", "S", "P") and the small
// integer RoofForm (1, 2, 3, empty until chosen).  Code compares these
// enums; the codes appear only where the model stores them and where the
// batch calculator reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

enum class MemberKind {
  Beam,    // "T", "Träger, Balkenlage"
  Rafter,  // "S", "Sparren, Pfetten"
  Slab,    // "P", "Platte"
};

// The kind of a one-letter code; anything unknown is a beam.
MemberKind MemberKindFromCode(std::string_view code);
std::string MemberKindCode(MemberKind kind);

// The roof forms of the roof shape window ("Dachform"), by their codes.
enum class RoofForm {
  Gable = 1,      // "Satteldach"
  MonoPitch = 2,  // "Pultdach"
  Other = 3,      // "Andere": the coefficient is typed
};

// The form of a stored code; empty for no code or an unknown one.
std::optional<RoofForm> RoofFormFromCode(std::optional<int> code);
inline int RoofFormCode(RoofForm form) { return static_cast<int>(form); }

}  // namespace model
