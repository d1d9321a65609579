// GeneralLoadsWindow "Allgemeine Lasten": the editor of the general loads of the active
// load case (point, uniform, partial uniform and trapezoidal loads on one span
// or cantilever).  Shown modally (windows::openGeneralLoads), without a close
// box; left only through "Weiter", which writes the loads into the LoadTable.
// The bookkeeping lives in loads::GeneralLoadsEditor; the window maps its
// boxes, options and list onto it.
#pragma once

#include <QString>

#include <vector>

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"
#include "loads/general_loads_editor.h"

namespace windows {

class GeneralLoadsWindow : public forms::Window {
  Q_OBJECT

 public:
  explicit GeneralLoadsWindow(Context& ctx);

  const loads::GeneralLoadsEditor& editor() const { return editor_; }
  // Span code of the chosen span or cantilever option.
  int selectedSpan() const { return selectedSpan_; }

 protected:
  void onActivate() override;

 private:
  void buildControls();
  void connectHandlers();

  QString unit() const;
  int chosenType() const;
  loads::LoadEntry entry() const;

  void chooseSpan(int code, double length, bool cantilever, const QString& caption);
  void chooseType(int type);
  void validatePosition();
  void validateWidth();
  void drawList();
  void hideEntry();
  void backToNewEntry();

  void acceptOrSave();
  void startEditing();
  void numberChosen(int index);
  void removeChosen();
  void proceed();

  Context& ctx_;
  loads::GeneralLoadsEditor editor_;
  bool opened_ = false;
  int selectedSpan_ = 1;

  std::vector<forms::OptionButton*> spanOptions_;  // Option7..Option14
  forms::OptionButton* option15_ = nullptr;        // "Krag links"
  forms::OptionButton* option16_ = nullptr;        // "Krag rechts"
  std::vector<forms::OptionButton*> typeOptions_;  // Option1..Option4
  forms::TextBox* text1_ = nullptr;                // "Feldlänge"
  forms::TextBox* text5_ = nullptr;                // "Last-Nr."
  forms::ListBox* list2_ = nullptr;                // load numbers in edit mode
  forms::Label* spanWord_ = nullptr;               // "Feld:"
  forms::Label* spanNumber_ = nullptr;             // the span number, blue
  forms::Label* leftCantilever_ = nullptr;         // "linker Krag", red
  forms::Label* rightCantilever_ = nullptr;        // "rechter Krag", red
  forms::Picture* sketch_ = nullptr;
  forms::Shape* sketchFrame_ = nullptr;
  forms::TextBox* text2_ = nullptr;  // first value
  forms::TextBox* text3_ = nullptr;  // "Last rechts "
  forms::TextBox* text4_ = nullptr;  // "Lage in m"
  forms::TextBox* text6_ = nullptr;  // "x in m"
  forms::Label* label2_ = nullptr;
  forms::Label* label3_ = nullptr;
  forms::Label* label4_ = nullptr;
  forms::Label* label6_ = nullptr;
  forms::Label* unit2_ = nullptr;             // Label12
  forms::Label* unit3_ = nullptr;             // Label13
  forms::CommandButton* command1_ = nullptr;  // "Weiter"
  forms::CommandButton* command2_ = nullptr;  // "Uebernehmen" / "Speichern"
  forms::CommandButton* command3_ = nullptr;  // "Editieren"
  forms::CommandButton* command4_ = nullptr;  // "Löschen"
  forms::CommandButton* command5_ = nullptr;  // ">"
  forms::CommandButton* command6_ = nullptr;  // "<"
  // The list: cells[column][row], columns as in loads::ListRowTexts.
  std::vector<std::vector<forms::Label*>> cells_;
};

}  // namespace windows
