#include "design/creep_window.h"

#include <QFont>

#include <algorithm>

#include "design/design_results_window.h"
#include "forms/numbers.h"

namespace windows {

CreepWindow::CreepWindow(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Kriechen"));
  setFixedSizeTwips(7800, 5640);

  auto* creepFrame = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Kriechzahl"));
  forms::place(creepFrame, 240, 120, 7320, 1920);
  forms::makeLabel(creepFrame, QStringLiteral("Label1"), QStringLiteral("Lage des Bauteils"), 120, 300, 2760, 255);
  forms::makeLabel(creepFrame, QStringLiteral("Label2"), QStringLiteral("Holzfeuchte beim Einbau"), 3600, 300, 3600,
                   255);
  forms::makeLabel(creepFrame, QStringLiteral("Label3"), QStringLiteral("trocken"), 3600, 600, 1440, 255);
  forms::makeLabel(creepFrame, QStringLiteral("Label4"), QStringLiteral("angetrocknet \nund feucht"), 5400, 540, 1800,
                   480);
  forms::makeLabel(creepFrame, QStringLiteral("Label5"), QStringLiteral("Vor Witterung geschützte Bauteile"), 120, 1140,
                   3420, 255);
  forms::makeLabel(creepFrame, QStringLiteral("Label6"), QStringLiteral("Uebrige Bauteile"), 120, 1500, 3420, 255);
  option1_ = new forms::OptionButton(creepFrame, QStringLiteral("Option1"), QStringLiteral("0.5"));
  option2_ = new forms::OptionButton(creepFrame, QStringLiteral("Option2"), QStringLiteral("1.0"));
  option3_ = new forms::OptionButton(creepFrame, QStringLiteral("Option3"), QStringLiteral("2.0"));
  option4_ = new forms::OptionButton(creepFrame, QStringLiteral("Option4"), QStringLiteral("2.0"));
  forms::place(option1_, 3600, 1110, 1200, 285);
  forms::place(option2_, 5400, 1110, 1200, 285);
  forms::place(option3_, 3600, 1470, 1200, 285);
  forms::place(option4_, 5400, 1470, 1200, 285);
  option1_->setSelected(true);

  auto* shareFrame = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("Anteil kriechwirksame Lasten"));
  forms::place(shareFrame, 240, 2160, 7320, 2280);
  auto* share = forms::makeLabel(shareFrame, QStringLiteral("Label7"), QStringLiteral("F<sub>φ</sub> / F ="), 4200, 300,
                                 1200, 315);
  share->setTextFormat(Qt::RichText);
  option5_ = new forms::OptionButton(shareFrame, QStringLiteral("Option5"),
                                     QStringLiteral("Automatische Bestimmung aufgrund Gleichlast über alle Felder"));
  forms::place(option5_, 120, 660, 7080, 285);
  check1_ = new forms::CheckBox(shareFrame, QStringLiteral("Check1"), QStringLiteral("Nutzlast in Wohnraum"));
  forms::place(check1_, 480, 1020, 3000, 285);
  check1_->setChecked(true);
  text2_ = new forms::TextBox(shareFrame, QStringLiteral("Text2"));
  forms::place(text2_, 4200, 990, 1200, 315);
  text2_->setLocked(true);
  text2_->setRightAligned(true);
  forms::makeLabel(shareFrame, QStringLiteral("Label8"), QStringLiteral("%"), 5460, 1020, 300, 255);
  option6_ = new forms::OptionButton(shareFrame, QStringLiteral("Option6"), QStringLiteral("Schätzung generell"));
  forms::place(option6_, 120, 1560, 3000, 285);
  text3_ = new forms::TextBox(shareFrame, QStringLiteral("Text3"));
  forms::place(text3_, 4200, 1530, 1200, 315);
  text3_->setRightAligned(true);
  text3Percent_ = forms::makeLabel(shareFrame, QStringLiteral("Label9"), QStringLiteral("%"), 5460, 1560, 300, 255);
  text3_->setVisible(false);
  text3Percent_->setVisible(false);
  option5_->setSelected(true);

  auto* creepLabel =
      forms::makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Kriechen"), 240, 4680, 1200, 315);
  QFont bold = creepLabel->font();
  bold.setBold(true);
  creepLabel->setFont(bold);
  text1_ = new forms::TextBox(this, QStringLiteral("Text1"));
  forms::place(text1_, 1440, 4620, 1200, 315);
  text1_->setRightAligned(true);
  text1_->setText(QStringLiteral("1.2"));
  command1_ = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Weiter"));
  forms::place(command1_, 6120, 4980, 1440, 420);

  for (forms::OptionButton* option : {option1_, option2_, option3_, option4_}) {
    connect(option, &forms::OptionButton::selected, this, &CreepWindow::computeCreepFactor);
  }
  connect(option5_, &forms::OptionButton::selected, this, [this] {
    text3_->setVisible(false);
    text3Percent_->setVisible(false);
    computeCreepFactor();
  });
  connect(option6_, &forms::OptionButton::selected, this, [this] {
    text3_->setVisible(true);
    text3Percent_->setVisible(true);
    computeCreepFactor();
  });
  connect(check1_, &forms::CheckBox::changed, this, &CreepWindow::computeCreepFactor);
  connect(text3_, &forms::TextBox::changed, this, &CreepWindow::computeCreepFactor);
  connect(command1_, &forms::CommandButton::clicked, this, &CreepWindow::continueClicked);

  centreOnScreen();

  // The choices the window was last left with.
  restore_ = ctx_.model.Creep;
  if (restore_) {
    forms::OptionButton* creepNumbers[] = {option1_, option2_, option3_, option4_};
    creepNumbers[std::clamp(restore_->CreepNumber, 1, 4) - 1]->setSelected(true);
    if (restore_->EstimatedShare) option6_->setSelected(true);
    if (restore_->EstimatedSharePercent) text3_->setNumber(*restore_->EstimatedSharePercent);
  }
}

void CreepWindow::onActivate() {
  const model::DesignModel& m = ctx_.model;
  const double liveLoad = m.LiveLoad[model::ActiveCaseIndex(m)];
  const bool enabled = calc::LivingSpaceBoxEnabled(liveLoad);
  check1_->setChecked(enabled);
  check1_->setEnabled(enabled);
  computeCreepFactor();
  if (restore_) {
    if (enabled) check1_->setChecked(restore_->LivingSpace);
    if (restore_->FactorTyped) text1_->setText(QString::fromStdString(m.CreepFactorText));
    restore_.reset();
  }
}

calc::CreepNumberOption CreepWindow::selectedCreepNumber() const {
  if (option2_->isSelected()) return calc::CreepNumberOption::ProtectedWet;
  if (option3_->isSelected()) return calc::CreepNumberOption::OtherDry;
  if (option4_->isSelected()) return calc::CreepNumberOption::OtherWet;
  return calc::CreepNumberOption::ProtectedDry;
}

void CreepWindow::computeCreepFactor() {
  const model::DesignModel& m = ctx_.model;
  const int c = model::ActiveCaseIndex(m);
  calc::CreepInput in;
  in.Option = selectedCreepNumber();
  in.Mode = option6_->isSelected() ? calc::CreepShareMode::Estimated : calc::CreepShareMode::Automatic;
  in.LiveLoadInLivingSpace = check1_->isChecked();
  in.LiveLoad = m.LiveLoad[c];
  in.SelfWeight = m.SelfWeight[c];
  in.SuperimposedLoad = m.SuperimposedLoad[c];
  in.SnowLoad = m.SnowLoad[c];
  in.UniformLoad = m.UniformLoad[c];
  in.EstimatedSharePercent = text3_->value();
  const calc::CreepResult r = calc::ComputeCreepFactor(in);
  if (in.Mode == calc::CreepShareMode::Automatic && r.SharePercent) {
    text2_->setNumber(*r.SharePercent, "#0.00");
  }
  if (r.Factor) text1_->setNumber(*r.Factor, "#0.00");
  computedFactor_ = text1_->text();
}

void CreepWindow::continueClicked() {
  // Handed on as typed, also when the user overwrote the computed factor.
  ctx_.model.CreepFactorText = text1_->text().toStdString();
  model::CreepChoices choices;
  choices.CreepNumber = static_cast<int>(selectedCreepNumber());
  choices.EstimatedShare = option6_->isSelected();
  choices.LivingSpace = check1_->isChecked();
  if (!text3_->text().trimmed().isEmpty()) choices.EstimatedSharePercent = text3_->value();
  choices.FactorTyped = text1_->text() != computedFactor_;
  ctx_.model.Creep = choices;
  load<DesignResultsWindow>(ctx_).showCreepFactor();
  Context& ctx = ctx_;
  unload();
  openWith(ctx.open.internalForces);
}

}  // namespace windows
