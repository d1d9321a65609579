#include "design/design_results_window.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPolygon>

#include <algorithm>

#include "calc/design_actions.h"
#include "calc/panel.h"
#include "calc/proposal.h"
#include "calc/width_table.h"
#include "design/panel_window.h"
#include "forms/numbers.h"

namespace windows {

namespace {

// Layout in twips.
constexpr int kLeft = 240;
constexpr int kColumnWidth = 1080;
constexpr int kRowTop = 720;
constexpr int kRowHeight = 285;
constexpr int kProposalTop = 2820;
constexpr int kMarkerTop = 3780;
constexpr int kButtonTop = 3990;
constexpr int kButtonWidth = 1290;
constexpr int kButtonGap = 115;
constexpr int kFrameTop = 4860;
constexpr int kBottomTop = 6720;

constexpr int kRows = calc::kMaxWidthRows;
// Columns of the kappa D and c h headings.
constexpr int kTiltColumn = 7;
constexpr int kSizeColumn = 8;

int columnLeft(int column) { return kLeft + column * kColumnWidth; }
int buttonLeft(int slot) { return kLeft + slot * (kButtonWidth + kButtonGap); }

// Slot of the button row above which each marker stands.
constexpr std::array<int, DesignResultsWindow::kMarkers> kMarkerSlot{0, 1, 2, 4, 5, 0};

// A box's number and text, as the model keeps what the window shows.
model::ShownNumber shownNumber(const forms::TextBox* box) { return {box->value(), box->text().toStdString()}; }

// A small downward arrow pointing at the button that produced the table.
QImage markerImage() {
  QImage image(14, 10, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 0, 0));
  painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(14, 0), QPoint(7, 10)}));
  return image;
}

constexpr int kBoxHeight = 315;
constexpr int kButtonHeight = 405;

}  // namespace

DesignResultsWindow::DesignResultsWindow(Context& ctx) : ctx_(ctx), state_(ctx.model.Design) {
  // Nothing of an earlier window carries over.
  state_ = model::DesignState{};
  setCaption(QStringLiteral("Resultate Bemessung"));
  setFixedSizeTwips(10080, 7320);
  buildTable();
  buildButtons();
  buildFrames();
  connectHandlers();

  // Load.
  centreOnScreen();
  model::DesignModel& m = ctx_.model;
  state_.Basis = calc::FindDesignBasis(m);
  if (state_.Basis.NotchLocked) {
    text20_->setLocked(true);
    text20_->setBackgroundColor(QColor(0xE0, 0xE0, 0xE0));
    ctx_.messages.warning(QStringLiteral("Kerve ist nicht massgebend."), QStringLiteral("Dimtra"));
  }
  if (model::MemberKindOf(m) == model::MemberKind::Slab) text9_->setText(QStringLiteral("500"));
  if (m.ActiveLoadCase == 2) {
    option2_->setSelected(true);
  } else {
    option1_->setSelected(true);
  }
  // "Optimiere" sizes the products with the settings of a confirmed beam
  // table: it is enabled by the first one.
  command13_->setEnabled(false);
  state_.ResultsConfirmed = false;
}

// ---- building the window ------------------------------------------------------------------

void DesignResultsWindow::buildTable() {
  const char* const headings[] = {"Breite<br>in mm",
                                  "Höhe<br>in mm",
                                  "Durchb.<br>l/...",
                                  "σ<sub>b eff</sub><br>N/mm2",
                                  "σ<sub>b zul</sub><br>N/mm2",
                                  "τ<sub>eff</sub><br>N/mm2",
                                  "τ<sub>zul</sub><br>N/mm2",
                                  "κ<sub>D</sub>",
                                  "c<sub>h</sub>"};
  for (int col = 0; col < 9; ++col) {
    auto* heading = forms::makeLabel(this, QStringLiteral("Label%1").arg(3 + col), QString::fromUtf8(headings[col]),
                                     columnLeft(col), 120, kColumnWidth - 60, 510);
    heading->setTextFormat(Qt::RichText);
    heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    headings_.push_back(heading);
  }
  const auto column = [this](const char* name, int col) {
    auto labels = forms::makeControlArray<forms::Label>(this, QString::fromLatin1(name), kRows);
    for (int i = 0; i < kRows; ++i) {
      labels[i]->setRightAligned(true);
      forms::place(labels[i], columnLeft(col), kRowTop + i * kRowHeight, kColumnWidth - 60, 255);
      labels[i]->setVisible(false);
    }
    return labels;
  };
  label21_ = column("Label21", 0);
  label22_ = column("Label22", 1);
  label23_ = column("Label23", 2);
  label24_ = column("Label24", 3);
  label28_ = column("Label28", 4);
  label25_ = column("Label25", 5);
  label29_ = column("Label29", 6);
  label26_ = column("Label26", 7);
  label30_ = column("Label30", 8);
  for (int i = 0; i < kRows; ++i) label21_[i]->setText(QString::number(calc::RowWidth(i + 1)));

  const char* const proposal[] = {"Text21", "Text22", "Text23", "Text24", "Text1",
                                  "Text25", "Text6",  "Text26", "Text10"};
  std::array<forms::TextBox*, 9> boxes{};
  for (int col = 0; col < 9; ++col) {
    boxes[col] = forms::makeNumberBox(this, QString::fromLatin1(proposal[col]), columnLeft(col), kProposalTop,
                                      kColumnWidth - 60, kBoxHeight);
    if (col >= 2) boxes[col]->setReadOnly(true);
  }
  text21_ = boxes[0];
  text22_ = boxes[1];
  text23_ = boxes[2];
  text24_ = boxes[3];
  text1_ = boxes[4];
  text25_ = boxes[5];
  text6_ = boxes[6];
  text26_ = boxes[7];
  text10_ = boxes[8];
  for (forms::TextBox* box : {text21_, text22_}) {
    box->setBackgroundColor(QColor(0, 0, 255));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor(255, 255, 0));
    box->setPalette(palette);
  }

  command9_ = forms::makeButton(this, QStringLiteral("Command9"), QStringLiteral("Prüfe Vorschlag"), kLeft, 3240, 1800,
                                kButtonHeight);
  command9_->setEnabled(false);
  label2_ =
      forms::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Kerve ist massgebend"), 2160, 3315, 3000, 255);
  label2_->setForegroundColor(QColor(255, 0, 0));
  label2_->setVisible(false);
}

void DesignResultsWindow::buildButtons() {
  markers_ = forms::makeControlArray<forms::Picture>(this, QStringLiteral("Image1"), kMarkers);
  const QImage arrow = markerImage();
  for (int k = 0; k < kMarkers; ++k) {
    markers_[k]->setImage(arrow);
    markers_[k]->setAlignment(Qt::AlignCenter);
    forms::place(markers_[k], buttonLeft(kMarkerSlot[k]), kMarkerTop, kButtonWidth, 180);
    markers_[k]->setVisible(false);
  }
  command2_ = forms::makeButton(this, QStringLiteral("Command2"), QStringLiteral("GLT"), buttonLeft(0), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command3_ = forms::makeButton(this, QStringLiteral("Command3"), QStringLiteral("RAV"), buttonLeft(1), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command4_ = forms::makeButton(this, QStringLiteral("Command4"), QStringLiteral("BLC"), buttonLeft(2), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command6_ = forms::makeButton(this, QStringLiteral("Command6"), QStringLiteral("BLC T"), buttonLeft(3), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command7_ = forms::makeButton(this, QStringLiteral("Command7"), QStringLiteral("GRD II"), buttonLeft(4), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command10_ = forms::makeButton(this, QStringLiteral("Command10"), QStringLiteral("Manuell"), buttonLeft(5),
                                 kButtonTop, kButtonWidth, kButtonHeight);
  command13_ = forms::makeButton(this, QStringLiteral("Command13"), QStringLiteral("Optimiere"), buttonLeft(6),
                                 kButtonTop, kButtonWidth, kButtonHeight);
  command8_ = forms::makeButton(this, QStringLiteral("Command8"), QStringLiteral("BLX"), buttonLeft(0), kButtonTop,
                                kButtonWidth, kButtonHeight);
  command15_ = forms::makeButton(this, QStringLiteral("Command15"), QStringLiteral("LAY"), buttonLeft(1), kButtonTop,
                                 kButtonWidth, kButtonHeight);
  command14_ = forms::makeButton(this, QStringLiteral("Command14"), QStringLiteral("Manuell"), buttonLeft(2),
                                 kButtonTop, kButtonWidth, kButtonHeight);
  command6_->setEnabled(false);
  // The slab buttons are shown for slabs only; BLX is enabled for them when
  // the design path starts.
  command8_->setEnabled(false);
  for (forms::CommandButton* b : {command8_, command14_, command15_}) b->setVisible(false);

  label1_ = forms::makeLabel(this, QStringLiteral("Label1"), QString(), kLeft, 4500, 9720, 285);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setForegroundColor(QColor(255, 0, 0));
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label1_->setVisible(false);

  command12_ = forms::makeButton(this, QStringLiteral("Command12"), QStringLiteral("Schnittkräfte"), kLeft, kBottomTop,
                                 1800, kButtonHeight);
  command5_ = forms::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Grafik"), 2160, kBottomTop, 1440,
                                kButtonHeight);
  command11_ = forms::makeButton(this, QStringLiteral("Command11"), QStringLiteral("Drucke"), 3720, kBottomTop, 1440,
                                 kButtonHeight);
  command11_->setEnabled(false);
  command1_ = forms::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Zurück"), 8520, kBottomTop, 1440,
                                kButtonHeight);
}

void DesignResultsWindow::buildFrames() {
  auto* frame1 = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Beiwerte"));
  forms::place(frame1, kLeft, kFrameTop, 3960, 1680);
  forms::makeLabel(frame1, QStringLiteral("Label12"), QStringLiteral("Dauer"), 120, 390, 1080, 255);
  forms::makeLabel(frame1, QStringLiteral("Label13"), QStringLiteral("Feuchte"), 120, 810, 1080, 255);
  forms::makeLabel(frame1, QStringLiteral("Label14"), QStringLiteral("Kriechen"), 120, 1230, 1080, 255);
  text7_ = forms::makeNumberBox(frame1, QStringLiteral("Text7"), 1200, 360, 960, kBoxHeight);
  text8_ = forms::makeNumberBox(frame1, QStringLiteral("Text8"), 1200, 780, 960, kBoxHeight);
  text15_ = forms::makeNumberBox(frame1, QStringLiteral("Text15"), 1200, 1200, 960, kBoxHeight);
  label19_ = forms::makeLabel(frame1, QStringLiteral("Label19"), QStringLiteral("Kerve"), 2520, 390, 1200, 255);
  text20_ = forms::makeNumberBox(frame1, QStringLiteral("Text20"), 2520, 780, 960, kBoxHeight);
  text20_->setText(QStringLiteral("0"));
  label19_->setVisible(false);
  text20_->setVisible(false);

  frame2_ = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("Lastfall"));
  forms::place(frame2_, 4320, kFrameTop, 1560, 1680);
  option1_ = new forms::OptionButton(frame2_, QStringLiteral("Option1"), QStringLiteral("Lastfall 1"));
  option2_ = new forms::OptionButton(frame2_, QStringLiteral("Option2"), QStringLiteral("Lastfall 2"));
  forms::place(option1_, 120, 420, 1320, 285);
  forms::place(option2_, 120, 840, 1320, 285);
  frame2_->setVisible(false);

  auto* frame3 = new forms::Frame(this, QStringLiteral("Frame3"), QStringLiteral("Grundwerte"));
  forms::place(frame3, 6000, kFrameTop, 3960, 1680);
  auto* sigma =
      forms::makeLabel(frame3, QStringLiteral("Label15"), QStringLiteral("σ<sub>b</sub>"), 120, 390, 840, 255);
  sigma->setTextFormat(Qt::RichText);
  forms::makeLabel(frame3, QStringLiteral("Label16"), QStringLiteral("E-Modul"), 120, 810, 840, 255);
  forms::makeLabel(frame3, QStringLiteral("Label17"), QStringLiteral("τ"), 2040, 390, 720, 255);
  forms::makeLabel(frame3, QStringLiteral("Label18"), QStringLiteral("W zul"), 2040, 810, 720, 255);
  forms::makeLabel(frame3, QStringLiteral("Label20"), QStringLiteral("N/mm2"), 120, 1230, 1200, 255);
  text3_ = forms::makeNumberBox(frame3, QStringLiteral("Text3"), 960, 360, 960, kBoxHeight);
  text4_ = forms::makeNumberBox(frame3, QStringLiteral("Text4"), 960, 780, 960, kBoxHeight);
  text5_ = forms::makeNumberBox(frame3, QStringLiteral("Text5"), 2880, 360, 960, kBoxHeight);
  text9_ = forms::makeNumberBox(frame3, QStringLiteral("Text9"), 2880, 780, 960, kBoxHeight);
  text9_->setText(QStringLiteral("300"));

  text2_ = new forms::TextBox(this, QStringLiteral("Text2"));
  forms::place(text2_, 5280, kBottomTop, 1200, 315);
  text2_->setVisible(false);
}

void DesignResultsWindow::connectHandlers() {
  using forms::CommandButton;
  using forms::TextBox;
  connect(command2_, &CommandButton::clicked, this, [this] { productClicked(calc::BeamProduct::GLT); });
  connect(command3_, &CommandButton::clicked, this, [this] { productClicked(calc::BeamProduct::RAV); });
  connect(command4_, &CommandButton::clicked, this, [this] { productClicked(calc::BeamProduct::BLC); });
  connect(command7_, &CommandButton::clicked, this, [this] { productClicked(calc::BeamProduct::GRDII); });
  connect(command10_, &CommandButton::clicked, this, &DesignResultsWindow::manualClicked);
  connect(command8_, &CommandButton::clicked, this, &DesignResultsWindow::slabClicked);
  connect(command14_, &CommandButton::clicked, this, &DesignResultsWindow::slabManualClicked);
  connect(command15_, &CommandButton::clicked, this, &DesignResultsWindow::panelClicked);
  connect(command9_, &CommandButton::clicked, this, &DesignResultsWindow::checkProposal);
  connect(command12_, &CommandButton::clicked, this, [this] {
    if (!refuseUnconfirmed()) openWith(ctx_.open.internalForces);
  });
  connect(command5_, &CommandButton::clicked, this, [this] {
    if (!refuseUnconfirmed()) openWith(ctx_.open.diagrams);
  });
  connect(command11_, &CommandButton::clicked, this, [this] {
    if (!refuseUnconfirmed()) openWith(ctx_.open.printDialog);
  });
  // "BLC T" is enabled after BLC, "Optimiere" after the first beam table.
  connect(command6_, &CommandButton::clicked, this, [this] { openWith(ctx_.open.tSection); });
  connect(command13_, &CommandButton::clicked, this, [this] {
    if (!refuseUnconfirmed()) openWith(ctx_.open.costOptimisation);
  });
  connect(command1_, &CommandButton::clicked, this, [this] {
    // Values to confirm only hold the user back when some button could
    // confirm them: when every product and manual button refuses these
    // inputs, the way back must stay open.
    if (!state_.ResultsConfirmed && calc::AnyTableComputable(ctx_.model, windowValues()) && refuseUnconfirmed()) return;
    if (ctx_.open.mainWindow) ctx_.open.mainWindow();
    unload();
  });

  for (TextBox* box : {text3_, text4_, text5_, text20_}) {
    connect(box, &TextBox::changed, this, [this] {
      clearProposalResults();
      invalidateResults();
    });
  }
  // A factor that reads 0 becomes "1", so that these never divide or multiply by 0.
  for (TextBox* box : {text7_, text8_, text9_, text15_}) {
    box->setTextRule([](const QString& text) { return forms::leadingNumber(text) == 0 ? QStringLiteral("1") : text; });
  }
  connect(text9_, &TextBox::changed, this, &DesignResultsWindow::onFactorChanged);
  connect(text15_, &TextBox::changed, this, &DesignResultsWindow::onFactorChanged);
  connect(text7_, &TextBox::changed, this,
          [this] { onCoefficientChanged(text7_, &model::DesignModel::DurationFactor); });
  connect(text8_, &TextBox::changed, this,
          [this] { onCoefficientChanged(text8_, &model::DesignModel::MoistureFactor); });
  connect(text21_, &TextBox::changed, this, [this] {
    if (model::MemberKindOf(ctx_.model) == model::MemberKind::Slab) text21_->setText(QStringLiteral("1000"));
    updateProposalButton();
  });
  connect(text22_, &TextBox::changed, this, &DesignResultsWindow::updateProposalButton);
  for (TextBox* box : {text21_, text22_, text23_, text24_, text1_, text25_, text6_, text26_, text10_}) {
    connect(box, &TextBox::changed, this, &DesignResultsWindow::storeProposalRow);
  }

  connect(option1_, &forms::OptionButton::selected, this, [this] { ctx_.model.ActiveLoadCase = 1; });
  connect(option2_, &forms::OptionButton::selected, this, [this] { ctx_.model.ActiveLoadCase = 2; });
}

// ---- what the design path sets --------------------------------------------------------------

void DesignResultsWindow::showCoefficients() {
  text7_->setNumber(ctx_.model.DurationFactor);
  text8_->setNumber(ctx_.model.MoistureFactor);
}

void DesignResultsWindow::showCreepFactor() { text15_->setText(QString::fromStdString(ctx_.model.CreepFactorText)); }

void DesignResultsWindow::prepareForDesignPath(const QString& notchText) {
  const model::DesignModel& m = ctx_.model;
  const model::MemberKind kind = model::MemberKindOf(m);
  if (kind == model::MemberKind::Rafter) {
    text20_->setVisible(true);
    label19_->setVisible(true);
    text20_->setNumber(forms::leadingNumber(notchText));
  } else {
    text20_->setText(QStringLiteral("0"));
    text20_->setVisible(false);
    label19_->setVisible(false);
  }
  const bool beam = kind == model::MemberKind::Beam || kind == model::MemberKind::Rafter;
  for (forms::CommandButton* b : {command2_, command3_, command4_, command7_}) b->setEnabled(beam);
  command8_->setEnabled(!beam);
  frame2_->setVisible(m.LoadCaseCount != 1);
}

void DesignResultsWindow::onActivate() {
  const model::MemberKind kind = model::MemberKindOf(ctx_.model);
  const bool beam = kind != model::MemberKind::Slab;
  for (forms::CommandButton* b : {command8_, command14_, command15_}) b->setVisible(!beam);
  for (forms::CommandButton* b : {command2_, command3_, command4_, command6_, command7_, command10_, command13_}) {
    b->setVisible(beam);
  }
  text10_->setVisible(beam);
  text26_->setVisible(beam);
  // A slab strip has neither a lateral stability factor nor a height factor.
  headings_[kTiltColumn]->setVisible(beam);
  headings_[kSizeColumn]->setVisible(beam);
  if (beam && text20_->isLocked()) text20_->setText(QStringLiteral("0"));
  if (kind == model::MemberKind::Rafter) state_.Basis.PitchCosine = calc::PitchCosineOf(ctx_.model);
  restoreSettings();
}

void DesignResultsWindow::restoreSettings() {
  if (!ctx_.model.DesignToRestore) return;
  const model::DesignSettings s = *ctx_.model.DesignToRestore;
  ctx_.model.DesignToRestore.reset();
  if (s.DeflectionLimit) text9_->setNumber(*s.DeflectionLimit);
  if (s.ManualBaseValues) {
    text3_->setNumber((*s.ManualBaseValues)[0]);
    text4_->setNumber((*s.ManualBaseValues)[1]);
    text5_->setNumber((*s.ManualBaseValues)[2]);
  }
  const QString product = QString::fromStdString(s.Product);
  for (forms::CommandButton* b :
       {command2_, command3_, command4_, command7_, command10_, command8_, command14_, command15_}) {
    if (!product.isEmpty() && b->text() == product && b->isVisibleTo(this) && b->isEnabled()) {
      b->click();
      break;
    }
  }
  if (s.ProposalWidth) text21_->setNumber(*s.ProposalWidth);
  if (s.ProposalHeight) text22_->setNumber(*s.ProposalHeight);
  if (state_.ResultsConfirmed && command9_->isEnabled()) command9_->click();
}

// ---- change handlers ------------------------------------------------------------------------

void DesignResultsWindow::onFactorChanged() {
  invalidateResults();
  clearProposalResults();
}

void DesignResultsWindow::onCoefficientChanged(forms::TextBox* box, double model::DesignModel::*field) {
  clearProposalResults();
  invalidateResults();
  ctx_.model.*field = box->value();
}

void DesignResultsWindow::clearProposalResults() {
  for (forms::TextBox* box : {text22_, text23_, text24_, text25_, text26_, text1_, text10_, text6_}) box->clear();
}

void DesignResultsWindow::invalidateResults() {
  for (forms::Picture* marker : markers_) marker->setVisible(false);
  state_.ProductMarker = model::kNoMarker;
  state_.ResultsConfirmed = false;
}

void DesignResultsWindow::showConfirmed(int marker) {
  for (int k = 0; k < kMarkers; ++k) markers_[k]->setVisible(k == marker);
  command11_->setEnabled(true);
}

void DesignResultsWindow::storeProposalRow() {
  model::ProposalRow& row = state_.Proposal;
  row.Width = shownNumber(text21_);
  row.Height = shownNumber(text22_);
  row.DeflectionRatio = text23_->text().toStdString();
  row.BendingStress = text24_->text().toStdString();
  row.AllowableBendingStress = text1_->text().toStdString();
  row.ShearStress = text25_->text().toStdString();
  row.AllowableShearStress = text6_->text().toStdString();
  row.TiltFactor = text26_->text().toStdString();
  row.SizeFactor = text10_->text().toStdString();
}

bool DesignResultsWindow::refuseUnconfirmed() {
  if (state_.ResultsConfirmed) return false;
  ctx_.messages.warning(QStringLiteral("Aenderung in Bei-/Grundwerten zuerst mit Produkte-Knopf bestätigen!"));
  return true;
}

void DesignResultsWindow::updateProposalButton() {
  command9_->setEnabled(text21_->value() > 0 && text22_->value() - text20_->value() > 0);
}

// ---- the width table ------------------------------------------------------------------------

calc::WindowValues DesignResultsWindow::windowValues() const {
  calc::WindowValues w;
  w.BaseValues = {shownNumber(text3_), shownNumber(text4_), shownNumber(text5_)};
  w.DeflectionLimit = shownNumber(text9_);
  w.DurationFactor = text7_->value();
  w.MoistureFactor = text8_->value();
  w.CreepFactor = text15_->value();
  w.NotchDepth = text20_->value();
  w.NotchLocked = text20_->isLocked();
  return w;
}

void DesignResultsWindow::writeBaseValues(const calc::ShownBaseValues& base) {
  text3_->setText(forms::qText(base.AllowableBending.Text));
  text4_->setText(forms::qText(base.EModulus.Text));
  text5_->setText(forms::qText(base.AllowableShear.Text));
}

std::array<const std::vector<forms::Label*>*, 9> DesignResultsWindow::tableColumns() const {
  return {&label21_, &label22_, &label23_, &label24_, &label25_, &label26_, &label28_, &label29_, &label30_};
}

void DesignResultsWindow::hideTable() {
  label1_->setVisible(false);
  label2_->setVisible(false);
  for (const auto* column : tableColumns()) {
    for (forms::Label* label : *column) label->setVisible(false);
  }
}

void DesignResultsWindow::showTable(const calc::WidthTableResult& r) {
  hideTable();
  const model::DesignModel& m = ctx_.model;
  for (int i = 1; i <= std::min(r.VisibleRows, kRows); ++i) {
    const int k = i - 1;
    label22_[k]->setText(forms::qText(m.DesignHeightText[i]));
    label23_[k]->setText(r.DeflectionRatio[i] ? forms::formatNumber(*r.DeflectionRatio[i], "#0") : QString());
    label24_[k]->setNumber(r.BendingStress[i], "#0.0");
    label28_[k]->setNumber(r.AllowableBendingStress[i], "#0.0");
    label25_[k]->setNumber(r.ShearStress[i], "#0.00");
    label29_[k]->setNumber(r.AllowableShearStress[i], "#0.00");
    label26_[k]->setNumber(r.TiltFactor[i], "#0.00");
    label30_[k]->setNumber(r.SizeFactor[i], "#0.00");
    for (const auto* column : tableColumns()) (*column)[k]->setVisible(true);
  }
  text2_->setNumber(r.RequiredInertia);
  label2_->setVisible(r.NotchGoverns);
}

void DesignResultsWindow::productClicked(calc::BeamProduct product) {
  writeBaseValues(calc::ProductBaseValuesShown(ctx_.model, product));
  const calc::BeamButtonOutcome r = calc::PressBeamButton(ctx_.model, product, windowValues());
  if (!r.Refusal.empty()) {
    ctx_.messages.error(forms::qText(r.Refusal));
    return;
  }
  showTable(r.Table);
  command13_->setEnabled(true);
  if (!r.Warning.empty()) {
    label1_->setText(forms::qText(r.Warning));
    label1_->setVisible(true);
  }
  command6_->setEnabled(calc::BeamProductData(product).EnablesBlcT);
  showConfirmed(r.Marker);
}

void DesignResultsWindow::manualClicked() {
  const calc::BeamButtonOutcome r = calc::PressBeamButton(ctx_.model, std::nullopt, windowValues());
  if (!r.Refusal.empty()) {
    ctx_.messages.error(forms::qText(r.Refusal));
    return;
  }
  showTable(r.Table);
  command13_->setEnabled(true);
  command6_->setEnabled(false);
  showConfirmed(r.Marker);
}

// ---- the proposal check ---------------------------------------------------------------------

void DesignResultsWindow::checkProposal() {
  if (model::MemberKindOf(ctx_.model) == model::MemberKind::Slab) text21_->setText(QStringLiteral("1000"));
  const calc::ProposalOutcome r = calc::CheckProposalRow(ctx_.model, windowValues());
  command9_->setEnabled(false);
  if (!r.Refusal.empty()) {
    ctx_.messages.error(forms::qText(r.Refusal));
    return;
  }
  // The boxes show the row as it is stored; each box stores the whole row
  // again when it changes, so the stored row is copied first.
  const model::ProposalRow row = state_.Proposal;
  text10_->setText(forms::qText(row.SizeFactor));
  text26_->setText(forms::qText(row.TiltFactor));
  for (std::string_view message : r.Messages) ctx_.messages.error(forms::qText(message));
  text1_->setText(forms::qText(row.AllowableBendingStress));
  text6_->setText(forms::qText(row.AllowableShearStress));
  text23_->setText(forms::qText(row.DeflectionRatio));
  text24_->setText(forms::qText(row.BendingStress));
  text25_->setText(forms::qText(row.ShearStress));
}

// ---- the slab strip and the multi-layer panel --------------------------------------------------

void DesignResultsWindow::showSlabTable(const calc::SlabResult& r, bool heightOnly) {
  hideTable();
  headings_[kTiltColumn]->setVisible(false);
  headings_[kSizeColumn]->setVisible(false);
  label21_[0]->setText(QStringLiteral("Diverse"));
  label21_[0]->setVisible(true);
  label28_[0]->setNumber(r.AllowableBendingStress, "#0.00");
  label29_[0]->setNumber(r.AllowableShearStress, "#0.00");
  label28_[0]->setVisible(true);
  label29_[0]->setVisible(true);
  // A height of 0 ("####" shows nothing) has no ratio and no stresses:
  // their cells stay empty.
  label22_[0]->setText(forms::qText(ctx_.model.DesignHeightText[1]));
  label22_[0]->setVisible(true);
  text2_->setNumber(r.RequiredInertia);
  if (heightOnly) return;
  label23_[0]->setText(r.DeflectionRatio ? forms::formatNumber(*r.DeflectionRatio, "#0") : QString());
  label24_[0]->setText(r.BendingStress ? forms::formatNumber(*r.BendingStress, "#0.00") : QString());
  label25_[0]->setText(r.ShearStress ? forms::formatNumber(*r.ShearStress, "#0.00") : QString());
  for (forms::Label* label : {label23_[0], label24_[0], label25_[0]}) label->setVisible(true);
}

bool DesignResultsWindow::pressSlabButton(calc::SlabButton button) {
  const calc::SlabButtonOutcome r = calc::PressSlabButton(ctx_.model, button, windowValues());
  if (!r.Refusal.empty()) {
    ctx_.messages.error(forms::qText(r.Refusal));
    return false;
  }
  showSlabTable(r.Slab, false);
  if (r.FollowUp.Error == calc::PanelError::None && r.FollowUp.Kind == calc::FollowUpKind::Rescaled) {
    ctx_.messages.information(QString::fromStdString(r.FollowUp.Message), QStringLiteral("Dimtra"));
  }
  command6_->setEnabled(false);
  showConfirmed(r.Marker);
  return true;
}

void DesignResultsWindow::slabClicked() {
  writeBaseValues(calc::SlabBaseValuesShown(ctx_.model, calc::kSlabBaseValueGroup));
  pressSlabButton(calc::SlabButton::BLX);
}

void DesignResultsWindow::slabManualClicked() { pressSlabButton(calc::SlabButton::Manual); }

void DesignResultsWindow::panelClicked() {
  model::DesignModel& m = ctx_.model;
  // Without a slab table yet, the panel starts from the thickness of a
  // solid panel with the base values of LAY.
  if (forms::leadingNumber(label22_[0]->text()) < 1) {
    writeBaseValues(calc::SlabBaseValuesShown(m, calc::kPanelBaseValueGroup));
    const calc::SlabButtonOutcome r = calc::ComputeSlabTable(m, calc::kPanelBaseValueGroup, windowValues(), true);
    if (!r.Refusal.empty()) {
      ctx_.messages.error(forms::qText(r.Refusal));
      return;
    }
    showSlabTable(r.Slab, true);
  }
  m.PanelLayers[calc::kPanelThicknessCell] = forms::leadingNumber(label22_[0]->text());
  state_.Panel = model::PanelHandOver{};
  // The build-up window is modal; the click goes on when it is closed.
  QPointer<DesignResultsWindow> self(this);
  load<PanelWindow>(ctx_).showModal([self] {
    if (self && !self->isUnloaded()) self->continuePanel();
  });
}

void DesignResultsWindow::continuePanel() {
  if (!state_.Panel.Continued) return;
  // What the build-up window handed over replaces the base values.
  writeBaseValues(calc::PanelBaseValuesShown(ctx_.model));
  pressSlabButton(calc::SlabButton::Panel);
}

}  // namespace windows
