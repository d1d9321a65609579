// The panel build-up window "LAY": the layers of a multi-layer panel, bottom
// first, with their thicknesses and fibre directions (a click on a layer's
// picture turns it between along the span and across it), and the
// effective modulus and bending stress of the build-up.
//
// The build-up lives in the design model (PanelLayers, LayerDirection), so
// it outlasts this window and the design results window until "Neu".  The
// design results window's LAY button shows this window modal; "Weiter"
// stores the build-up and hands the effective values over in
// DesignState::Panel, from where that window takes them.
#pragma once

#include <vector>

#include "base/context.h"
#include "calc/panel.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class PanelWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit PanelWindow(Context& ctx);

 protected:
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int layerCount() const;
  calc::PanelBuildUp shownBuildUp() const;
  void layerCountChanged();
  void refreshLayers();
  calc::PanelResult computePanel();
  void layerChanged();
  void toggleLayer(int layer, bool alongPicture);
  void continueClicked();

  Context& ctx_;
  bool applyingCount_ = false;  // the layer count rules are emptying the thickness fields

  forms::TextBox* text1_ = nullptr;           // "Anzahl Lagen"
  std::vector<forms::TextBox*> text2_;        // thicknesses of layers 1..7, total in Text2(7)
  std::vector<forms::Label*> rowLabels_;      // "Lage 1" .. "Lage 7"
  std::vector<forms::Picture*> picture1_;     // layer along (grey)
  std::vector<forms::Picture*> picture2_;     // layer across (blue)
  std::vector<forms::Label*> label9_;         // E of each layer
  forms::TextBox* text3_ = nullptr;           // E along
  forms::TextBox* text4_ = nullptr;           // E across
  forms::TextBox* text6_ = nullptr;           // sigma along
  forms::TextBox* text5_ = nullptr;           // effective E
  forms::TextBox* text7_ = nullptr;           // effective sigma
  forms::Label* label6_ = nullptr;            // hint
  forms::CommandButton* command3_ = nullptr;  // "Weiter"
};

}  // namespace windows
