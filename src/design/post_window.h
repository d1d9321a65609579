// The post window "Bemessung von Pfosten": a rectangular timber post under an
// axial force, sized for one of four products in a table of widths 100 to
// 220 mm (buckling about both axes, bearing under its foot), and the check of
// a section of the user's own choice.  The force is the reaction of a chosen
// support of the analysed member (opened from the support reactions window,
// frame "Auflager" visible) or typed by the user (opened from the main menu).
//
// What the window shows is kept in the design model (DesignModel::Post) as
// it changes, so that its print dialog prints it from there.
#pragma once

#include <optional>
#include <vector>

#include "base/context.h"
#include "calc/post.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class PostWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit PostWindow(Context& ctx);

  // Shows or hides the frame "Auflager" with its support options, as the way
  // the window is opened asks; the options follow the member's spans.
  void showSupportChoice(bool visible);

  static constexpr int kRows = 7;      // widths 100..220 mm
  static constexpr int kSupports = 9;  // options "1".."9"

 private:
  void buildInputs();
  void buildTable();
  void buildCheckAndButtons();
  void connectHandlers();

  void enableSupportOptions();
  void supportSelected(int support);
  void loadChanged();
  void forceInputChanged();
  void clearResults();
  void hideTable();
  void hideCheckResults();
  void sectionChanged();
  void productClicked(calc::PostProduct product);
  void showRow(int i, const calc::PostRow& row);
  void checkSection();
  void printClicked();

  calc::PostInput postInput() const;
  // Writes what the window shows into DesignModel::Post.
  void publish();

  Context& ctx_;
  bool writingSupportLoad_ = false;  // a support option is writing its reaction into Text5

  forms::Frame* frame1_ = nullptr;  // "Auflager"
  std::vector<forms::OptionButton*> options_;
  forms::TextBox* text1_ = nullptr;  // buckling length, m
  forms::TextBox* text2_ = nullptr;  // Cd
  forms::TextBox* text3_ = nullptr;  // Cw
  forms::TextBox* text4_ = nullptr;  // sigma d II, locked
  forms::TextBox* text5_ = nullptr;  // force, kN
  forms::TextBox* text6_ = nullptr;  // sigma d perpendicular
  forms::TextBox* text7_ = nullptr;  // support number, hidden
  forms::TextBox* text8_ = nullptr;  // user width, mm
  forms::TextBox* text9_ = nullptr;  // user height, mm
  forms::Label* label14_ = nullptr;  // product code
  forms::Label* label22_ = nullptr;  // "Auflagerdruck ist massgebend!"
  forms::Label* label31_ = nullptr;  // user check: effective stress
  forms::Label* label32_ = nullptr;  // allowable stress
  forms::Label* label33_ = nullptr;  // remark

  std::vector<forms::Label*> widths_;     // Label6
  std::vector<forms::Label*> chosen_;     // Label9
  std::vector<forms::Label*> buckling_;   // Label13
  std::vector<forms::Label*> bearing_;    // Label16
  std::vector<forms::Label*> effective_;  // Label12
  std::vector<forms::Label*> allowable_;  // Label15
  std::vector<forms::Label*> remarks_;    // Label18
  std::vector<bool> rowValuesShown_;      // per row: heights and stresses shown

  forms::CommandButton* command1_ = nullptr;  // "Zurück"
  forms::CommandButton* command2_ = nullptr;  // "GRD II"
  forms::CommandButton* command3_ = nullptr;  // "GLT "
  forms::CommandButton* command4_ = nullptr;  // "RAV"
  forms::CommandButton* command5_ = nullptr;  // "BLC"
  forms::CommandButton* command6_ = nullptr;  // "Drucke"
  forms::CommandButton* command7_ = nullptr;  // "Prüfe Querschnitt"
};

}  // namespace windows
