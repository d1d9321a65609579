// The design results window "Resultate Bemessung": the width table of the
// analysed member for the beam products GLT, RAV, BLC and GRD II or for
// base values typed by the user, the one-row slab strip of a slab (BLX, the
// slab "Manuell" and the multi-layer panel LAY with its build-up window),
// the check of a proposed section, the coefficients and base values the
// table is computed with, and the way back to the internal forces and the
// main window.
//
// Its working values, what a product or manual button confirmed and the
// proposal row are kept in the model (DesignModel::Design), where the
// windows and reports that follow read them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/context.h"
#include "calc/beam_products.h"
#include "calc/design_inputs.h"
#include "calc/design_table.h"
#include "calc/slab.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class DesignResultsWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit DesignResultsWindow(Context& ctx);

  // "Dauer" and "Feuchte" from DurationFactor and MoistureFactor, once the
  // coefficients window has set them.
  void showCoefficients();
  // "Kriechen" from CreepFactorText, once the creep window has set it.
  void showCreepFactor();
  // What the main window sets before the design path starts: the notch
  // field for rafters (the main window's notch text), the product buttons
  // for the member kind and the load-case frame.
  void prepareForDesignPath(const QString& notchText);

  bool resultsConfirmed() const { return ctx_.model.Design.ResultsConfirmed; }
  double notchAllowance() const { return ctx_.model.Design.NotchAllowance; }

  static constexpr int kMarkers = 6;

 protected:
  void onActivate() override;

 private:
  void buildTable();
  void buildButtons();
  void buildFrames();
  void connectHandlers();

  // What the boxes hold, for the computations of calc/design_table.h.
  calc::WindowValues windowValues() const;
  void writeBaseValues(const calc::ShownBaseValues& base);
  // The nine columns of the table; hideTable hides their cells and the
  // warning lines before a table is shown.
  std::array<const std::vector<forms::Label*>*, 9> tableColumns() const;
  void hideTable();
  void showTable(const calc::WidthTableResult& r);
  void productClicked(calc::BeamProduct product);
  void manualClicked();
  void showSlabTable(const calc::SlabResult& r, bool heightOnly);
  bool pressSlabButton(calc::SlabButton button);
  void slabClicked();
  void slabManualClicked();
  void panelClicked();
  void continuePanel();
  void checkProposal();
  void updateProposalButton();
  void clearProposalResults();
  void invalidateResults();
  // The marker of the button whose table was confirmed, and "Drucke".
  void showConfirmed(int marker);
  void storeProposalRow();
  bool refuseUnconfirmed();
  void onCoefficientChanged(forms::TextBox* box, double model::DesignModel::*field);
  void onFactorChanged();
  // The settings a project file holds (DesignModel::DesignToRestore), once:
  // W zul, the base values of "Manuell", the button of the last table
  // pressed again, the proposed section checked again.
  void restoreSettings();

  Context& ctx_;
  model::DesignState& state_;

  // Column headings "Breite" .. "c h".
  std::vector<forms::Label*> headings_;
  // Table columns, element i - 1 is row i.
  std::vector<forms::Label*> label21_, label22_, label23_, label24_, label25_, label26_, label28_, label29_, label30_;
  // Proposal row.
  forms::TextBox* text21_ = nullptr;
  forms::TextBox* text22_ = nullptr;
  forms::TextBox* text23_ = nullptr;
  forms::TextBox* text24_ = nullptr;
  forms::TextBox* text1_ = nullptr;
  forms::TextBox* text25_ = nullptr;
  forms::TextBox* text6_ = nullptr;
  forms::TextBox* text26_ = nullptr;
  forms::TextBox* text10_ = nullptr;
  forms::CommandButton* command9_ = nullptr;
  forms::Label* label2_ = nullptr;  // "Kerve ist massgebend"
  // Markers and product buttons.
  std::vector<forms::Picture*> markers_;
  forms::CommandButton* command2_ = nullptr;   // GLT
  forms::CommandButton* command3_ = nullptr;   // RAV
  forms::CommandButton* command4_ = nullptr;   // BLC
  forms::CommandButton* command6_ = nullptr;   // BLC T
  forms::CommandButton* command7_ = nullptr;   // GRD II
  forms::CommandButton* command10_ = nullptr;  // beam "Manuell"
  forms::CommandButton* command13_ = nullptr;  // "Optimiere"
  forms::CommandButton* command8_ = nullptr;   // BLX
  forms::CommandButton* command14_ = nullptr;  // slab "Manuell"
  forms::CommandButton* command15_ = nullptr;  // LAY
  forms::Label* label1_ = nullptr;             // warning line
  // Coefficients, load case, base values.
  forms::TextBox* text7_ = nullptr;
  forms::TextBox* text8_ = nullptr;
  forms::TextBox* text15_ = nullptr;
  forms::TextBox* text20_ = nullptr;
  forms::Label* label19_ = nullptr;
  forms::Frame* frame2_ = nullptr;
  forms::OptionButton* option1_ = nullptr;
  forms::OptionButton* option2_ = nullptr;
  forms::TextBox* text3_ = nullptr;
  forms::TextBox* text4_ = nullptr;
  forms::TextBox* text5_ = nullptr;
  forms::TextBox* text9_ = nullptr;
  forms::TextBox* text2_ = nullptr;  // hidden: required inertia
  // Bottom row.
  forms::CommandButton* command12_ = nullptr;  // "Schnittkräfte"
  forms::CommandButton* command5_ = nullptr;   // "Grafik"
  forms::CommandButton* command11_ = nullptr;  // "Drucke"
  forms::CommandButton* command1_ = nullptr;   // "Zurück"
};

}  // namespace windows
