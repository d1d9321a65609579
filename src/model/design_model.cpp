#include "model/design_model.h"

namespace model {

DesignModel StartModel() {
  // The member initialisers already hold the start values: member kind "T",
  // pinned ends, Cd = Cw = 1, TiltMode 1, roof shape factor 1, no line loads,
  // every other number 0 and every text empty.
  return DesignModel{};
}

void ClearCantileverResults(DesignModel& m) {
  for (int lc = 1; lc <= kLoadCases; ++lc) {
    for (int side = 1; side <= 2; ++side) {
      m.CantileverMoment[side][lc] = 0;
      m.CantileverMaxMoment[side][lc] = 0;
      m.CantileverMaxMomentAt[side][lc] = 0;
      m.CantileverMinMoment[side][lc] = 0;
      m.CantileverMinMomentAt[side][lc] = 0;
      m.CantileverMaxShear[side][lc] = 0;
      m.CantileverMaxShearAt[side][lc] = 0;
      m.CantileverMinShear[side][lc] = 0;
      m.CantileverMinShearAt[side][lc] = 0;
      m.CantileverDeflectionEJ[side][lc] = 0;
    }
    m.EnvelopeCantileverDEJ[lc] = 0;
  }
}

void ClearProductHeights(DesignModel& m) {
  m.HeightsGLT.fill(0);
  m.HeightsRAV.fill(0);
  m.HeightsBLC.fill(0);
  m.HeightsGRDII.fill(0);
}

void ResetForNewProject(DesignModel& m) {
  // 1. structure
  m.SpanCount = 0;
  m.LeftEnd = kPinned;
  m.RightEnd = kPinned;
  m.CantileverLength[1] = 0;
  m.CantileverLength[2] = 0;
  // 2. spans
  for (int i = 0; i <= 10; ++i) {
    m.SpanLength[i] = 0;
    m.StiffnessRatio[i] = 1;
  }
  // 3. coefficients and report header
  m.DurationFactor = 1;
  m.MoistureFactor = 1;
  m.TiltMode = 1;
  m.RestraintSpacing.reset();
  m.RoofPitch = 0;
  m.RoofShapeFactor = 1;
  m.RoofForm.reset();
  m.LineLoadsOnly = false;
  m.ProjectTitle.clear();
  m.Remark1.clear();
  m.Remark2.clear();
  m.MemberKind = std::string(1, 'T');  // (a plain literal trips a false GCC 12 -Wrestrict warning)
  // 4. panel build-up and the computed rows of the width table; the product
  //    height tables and the allowable stresses keep their values.
  for (int i = 0; i <= 7; ++i) {
    m.PanelLayers[i].reset();
    m.LayerDirection[i].clear();
    m.DeflectionRatio[i] = 0;
    m.BendingStress[i] = 0;
    m.ShearStress[i] = 0;
    m.HeightForBending[i] = 0;
    m.HeightForDeflection[i] = 0;
    m.HeightForShear[i] = 0;
    m.DesignHeight[i] = 0;
  }
  m.PanelLayers[8].reset();
  // 5. entries of the uniform-load window
  for (auto& field : m.UniformLoadSheet) {
    for (int lc = 1; lc <= kLoadCases; ++lc) {
      field[1][lc].clear();
      field[2][lc].clear();
    }
  }
  // 6. load cases
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  // 7. loads and results of both load cases
  for (int lc = 1; lc <= kLoadCases; ++lc) {
    for (auto& row : m.LoadTable) row[lc] = Load{};
    m.UniformLoad[lc] = 0;
    m.LoadCount[lc] = 0;
    m.CantileverMoment[1][lc] = 0;
    m.CantileverMoment[2][lc] = 0;
    for (int i = 0; i <= 11; ++i) {
      for (auto* table : {&m.SupportReaction, &m.SupportRotation, &m.SupportMoment, &m.ShearLeft, &m.ShearRight,
                          &m.SpanMaxMoment, &m.SpanMaxMomentAt, &m.SpanMinMoment, &m.SpanMinMomentAt, &m.SpanMaxShear,
                          &m.SpanMaxShearAt, &m.SpanMinShear, &m.SpanMinShearAt, &m.SpanDeflectionEJ}) {
        (*table)[i][lc] = 0;
      }
    }
    for (int side = 1; side <= 2; ++side) {
      for (auto* table : {&m.CantileverMaxMoment, &m.CantileverMaxMomentAt, &m.CantileverMinMoment,
                          &m.CantileverMinMomentAt, &m.CantileverMaxShear, &m.CantileverMaxShearAt,
                          &m.CantileverMinShear, &m.CantileverMinShearAt, &m.CantileverDeflectionEJ}) {
        (*table)[side][lc] = 0;
      }
    }
    for (auto* value :
         {&m.EnvelopeMaxMoment, &m.EnvelopeMinMoment, &m.EnvelopeMaxShear, &m.EnvelopeMinShear, &m.EnvelopeSpanDEJ,
          &m.EnvelopeCantileverDEJ, &m.SelfWeight, &m.LiveLoad, &m.SuperimposedLoad, &m.SnowLoad}) {
      (*value)[lc] = 0;
    }
  }
  // What the design windows were last left with (a new project starts from
  // their defaults, and a project saved now holds none of it).
  m.CreepFactorText.clear();
  m.Creep.reset();
  m.Design = DesignState{};
  m.DesignToRestore.reset();
  // The post window's post belongs to the project before.
  m.Post = PostState{};
}

}  // namespace model
