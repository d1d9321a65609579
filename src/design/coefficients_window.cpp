#include "design/coefficients_window.h"

#include "calc/allowables.h"
#include "calc/coefficients.h"
#include "calc/design_actions.h"
#include "calc/design_inputs.h"
#include "calc/tilt_length.h"
#include "design/creep_window.h"
#include "design/design_results_window.h"
#include "forms/numbers.h"

#include <utility>

namespace windows {

CoefficientsWindow::CoefficientsWindow(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Beiwerte"));
  setFixedSizeTwips(6600, 5160);

  durationFrame_ = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Lastdauerbeiwert Cd"));
  forms::place(durationFrame_, 240, 120, 6120, 1260);
  longTermOnlyOption_ =
      new forms::OptionButton(durationFrame_, QStringLiteral("Option1"), QStringLiteral("Nur langfristige Lasten"));
  longAndShortTermOption_ = new forms::OptionButton(durationFrame_, QStringLiteral("Option2"),
                                                    QStringLiteral("Lang- und kurzfristige Lasten"));
  longTermAndImpactOption_ = new forms::OptionButton(durationFrame_, QStringLiteral("Option3"),
                                                     QStringLiteral("Langfristige und stossartige Lasten"));
  forms::place(longTermOnlyOption_, 240, 300, 5640, 285);
  forms::place(longAndShortTermOption_, 240, 600, 5640, 285);
  forms::place(longTermAndImpactOption_, 240, 900, 5640, 285);

  moistureFrame_ = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("Holzfeuchtebeiwert Cw"));
  forms::place(moistureFrame_, 240, 1500, 6120, 1260);
  protectedOption_ =
      new forms::OptionButton(moistureFrame_, QStringLiteral("Option4"), QStringLiteral("Vor Witterung geschützt"));
  weatheredOption_ =
      new forms::OptionButton(moistureFrame_, QStringLiteral("Option5"), QStringLiteral("bewitterte Bauteile"));
  wetOption_ =
      new forms::OptionButton(moistureFrame_, QStringLiteral("Option6"), QStringLiteral("Feucht oder unter Wasser"));
  forms::place(protectedOption_, 240, 300, 5640, 285);
  forms::place(weatheredOption_, 240, 600, 5640, 285);
  forms::place(wetOption_, 240, 900, 5640, 285);

  tiltFrame_ = new forms::Frame(this, QStringLiteral("Frame3"), QStringLiteral("Kippbeiwert"));
  forms::place(tiltFrame_, 240, 2880, 6120, 1380);
  continuousOption_ = new forms::OptionButton(tiltFrame_, QStringLiteral("Option13"),
                                              QStringLiteral("Biegedruckseite kontinuierlich gehalten"));
  restraintsOption_ = new forms::OptionButton(tiltFrame_, QStringLiteral("Option14"), QStringLiteral("Kipphalterung"));
  forms::place(continuousOption_, 240, 300, 5640, 285);
  forms::place(restraintsOption_, 240, 600, 2400, 285);
  spacingLabel_ =
      new forms::Label(tiltFrame_, QStringLiteral("Label1"), QStringLiteral("Abstand der Kipphalterung in m"));
  forms::place(spacingLabel_, 480, 960, 3600, 255);
  restraintSpacingBox_ = new forms::TextBox(tiltFrame_, QStringLiteral("Text2"));
  forms::place(restraintSpacingBox_, 4200, 900, 1200, 315);
  restraintSpacingBox_->setRightAligned(true);
  showRestraintSpacing(false);

  continueButton_ = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Weiter"));
  forms::place(continueButton_, 4920, 4500, 1440, 420);

  using calc::DurationChoice;
  using calc::MoistureChoice;
  const std::pair<forms::OptionButton*, DurationChoice> durations[] = {
      {longTermOnlyOption_, DurationChoice::LongTermOnly},
      {longAndShortTermOption_, DurationChoice::LongAndShortTerm},
      {longTermAndImpactOption_, DurationChoice::LongTermAndImpact}};
  const std::pair<forms::OptionButton*, MoistureChoice> moistures[] = {{protectedOption_, MoistureChoice::Protected},
                                                                       {weatheredOption_, MoistureChoice::Weathered},
                                                                       {wetOption_, MoistureChoice::WetOrUnderWater}};
  model::DesignModel& m = ctx_.model;
  for (const auto& [option, choice] : durations) {
    connect(option, &forms::OptionButton::selected, this,
            [&m, choice = choice] { m.DurationFactor = calc::DurationFactorOf(choice); });
  }
  for (const auto& [option, choice] : moistures) {
    connect(option, &forms::OptionButton::selected, this,
            [&m, choice = choice] { m.MoistureFactor = calc::MoistureFactorOf(choice); });
  }
  connect(continuousOption_, &forms::OptionButton::selected, this, [this, &m] {
    m.TiltMode = calc::kTiltModeContinuous;
    showRestraintSpacing(false);
    restraintSpacingBox_->clear();
  });
  connect(restraintsOption_, &forms::OptionButton::selected, this, [this, &m] {
    m.TiltMode = calc::kTiltModeRestraints;
    showRestraintSpacing(true);
  });
  connect(restraintSpacingBox_, &forms::TextBox::changed, this,
          [this, &m] { m.RestraintSpacing = restraintSpacingBox_->value(); });
  connect(continueButton_, &forms::CommandButton::clicked, this, &CoefficientsWindow::continueClicked);

  // Load: the options follow the model.
  centreOnScreen();
  for (const auto& [option, choice] : durations) {
    if (calc::DurationChoiceOf(m.DurationFactor) == choice) option->setSelected(true);
  }
  for (const auto& [option, choice] : moistures) {
    if (calc::MoistureChoiceOf(m.MoistureFactor) == choice) option->setSelected(true);
  }
  if (m.TiltMode == calc::kTiltModeContinuous) continuousOption_->setSelected(true);
  const double spacing = m.RestraintSpacing.value_or(0.0);
  // Lateral restraints are shown with their box also while it is empty, so
  // that the missing spacing can be typed.
  if (spacing != 0 || m.TiltMode == calc::kTiltModeRestraints) restraintsOption_->setSelected(true);
  if (spacing != 0) restraintSpacingBox_->setNumber(spacing);
}

void CoefficientsWindow::showRestraintSpacing(bool visible) {
  spacingLabel_->setVisible(visible);
  restraintSpacingBox_->setVisible(visible);
}

void CoefficientsWindow::continueClicked() {
  model::DesignModel& m = ctx_.model;
  const double left = m.CantileverLength[1];
  const double right = m.CantileverLength[2];
  if (calc::AskForTiltLength(model::MemberKindOf(m), m.TiltMode, left, right) &&
      ctx_.messages.question(forms::qText(calc::kTiltLengthQuestion), QStringLiteral("Hinweis"))) {
    restraintsOption_->setSelected(true);
    restraintSpacingBox_->setNumber(calc::ProposedRestraintSpacing(left, right));
    return;
  }
  if (m.TiltMode * m.MoistureFactor * m.DurationFactor == 0) {
    ctx_.messages.error(QStringLiteral("Eingabe ist unvollständig!"));
    return;
  }
  // Coefficients outside what a design takes, lateral restraints without a
  // spacing and a spacing far beyond any member would be refused by the
  // sizing later on: they are refused here, where they are chosen, with the
  // sizing's message.
  for (const calc::InputError error :
       {calc::CheckCoefficients(m.DurationFactor, m.MoistureFactor), calc::CheckTilt(calc::TiltFromModel(m))}) {
    if (error != calc::InputError::None) {
      ctx_.messages.error(forms::qText(calc::InputErrorMessage(error)));
      return;
    }
  }
  // The coefficients are in the model; the design results window shows them.
  load<DesignResultsWindow>(ctx_).showCoefficients();
  Context& ctx = ctx_;
  unload();
  load<CreepWindow>(ctx).showModeless();
}

}  // namespace windows
