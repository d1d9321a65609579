#include "model/member_codes.h"

namespace model {

MemberKind MemberKindFromCode(std::string_view code) {
  if (code == "S") return MemberKind::Rafter;
  if (code == "P") return MemberKind::Slab;
  return MemberKind::Beam;
}

std::string MemberKindCode(MemberKind kind) {
  switch (kind) {
    case MemberKind::Rafter: return std::string(1, 'S');
    case MemberKind::Slab: return std::string(1, 'P');
    case MemberKind::Beam: break;
  }
  return std::string(1, 'T');
}

std::optional<RoofForm> RoofFormFromCode(std::optional<int> code) {
  if (code == RoofFormCode(RoofForm::Gable)) return RoofForm::Gable;
  if (code == RoofFormCode(RoofForm::MonoPitch)) return RoofForm::MonoPitch;
  if (code == RoofFormCode(RoofForm::Other)) return RoofForm::Other;
  return std::nullopt;
}

}  // namespace model
