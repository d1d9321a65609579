#include "design/coefficients_window.h"

#include "calc/design_actions.h"
#include "calc/tilt_length.h"
#include "design/creep_window.h"
#include "design/design_results_window.h"

namespace windows {

Form4::Form4(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Beiwerte"));
  setFixedSizeTwips(6600, 5160);

  durationFrame_ = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Lastdauerbeiwert Cd"));
  forms::place(durationFrame_, 240, 120, 6120, 1260);
  option1_ = new forms::OptionButton(durationFrame_, QStringLiteral("Option1"),
                                     QStringLiteral("Nur langfristige Lasten"));
  option2_ = new forms::OptionButton(durationFrame_, QStringLiteral("Option2"),
                                     QStringLiteral("Lang- und kurzfristige Lasten"));
  option3_ = new forms::OptionButton(durationFrame_, QStringLiteral("Option3"),
                                     QStringLiteral("Langfristige und stossartige Lasten"));
  forms::place(option1_, 240, 300, 5640, 285);
  forms::place(option2_, 240, 600, 5640, 285);
  forms::place(option3_, 240, 900, 5640, 285);

  moistureFrame_ = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("Holzfeuchtebeiwert Cw"));
  forms::place(moistureFrame_, 240, 1500, 6120, 1260);
  option4_ = new forms::OptionButton(moistureFrame_, QStringLiteral("Option4"),
                                     QStringLiteral("Vor Witterung geschützt"));
  option5_ = new forms::OptionButton(moistureFrame_, QStringLiteral("Option5"),
                                     QStringLiteral("bewitterte Bauteile"));
  option6_ = new forms::OptionButton(moistureFrame_, QStringLiteral("Option6"),
                                     QStringLiteral("Feucht oder unter Wasser"));
  forms::place(option4_, 240, 300, 5640, 285);
  forms::place(option5_, 240, 600, 5640, 285);
  forms::place(option6_, 240, 900, 5640, 285);

  tiltFrame_ = new forms::Frame(this, QStringLiteral("Frame3"), QStringLiteral("Kippbeiwert"));
  forms::place(tiltFrame_, 240, 2880, 6120, 1380);
  option13_ = new forms::OptionButton(tiltFrame_, QStringLiteral("Option13"),
                                      QStringLiteral("Biegedruckseite kontinuierlich gehalten"));
  option14_ = new forms::OptionButton(tiltFrame_, QStringLiteral("Option14"),
                                      QStringLiteral("Kipphalterung"));
  forms::place(option13_, 240, 300, 5640, 285);
  forms::place(option14_, 240, 600, 2400, 285);
  spacingLabel_ = new forms::Label(tiltFrame_, QStringLiteral("Label1"),
                                   QStringLiteral("Abstand der Kipphalterung in m"));
  forms::place(spacingLabel_, 480, 960, 3600, 255);
  text2_ = new forms::TextBox(tiltFrame_, QStringLiteral("Text2"));
  forms::place(text2_, 4200, 900, 1200, 315);
  text2_->setRightAligned(true);
  showRestraintSpacing(false);

  command1_ = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Weiter"));
  forms::place(command1_, 4920, 4500, 1440, 420);

  model::DesignModel& m = ctx_.model;
  connect(option1_, &forms::OptionButton::selected, this, [&m] { m.DurationFactor = 1; });
  connect(option2_, &forms::OptionButton::selected, this, [&m] { m.DurationFactor = 1.25; });
  connect(option3_, &forms::OptionButton::selected, this, [&m] { m.DurationFactor = 1.4; });
  connect(option4_, &forms::OptionButton::selected, this, [&m] { m.MoistureFactor = 1; });
  connect(option5_, &forms::OptionButton::selected, this, [&m] { m.MoistureFactor = 0.8; });
  connect(option6_, &forms::OptionButton::selected, this, [&m] { m.MoistureFactor = 0.6; });
  connect(option13_, &forms::OptionButton::selected, this, [this, &m] {
    m.TiltMode = calc::kTiltModeContinuous;
    showRestraintSpacing(false);
    text2_->clear();
  });
  connect(option14_, &forms::OptionButton::selected, this, [this, &m] {
    m.TiltMode = calc::kTiltModeRestraints;
    showRestraintSpacing(true);
  });
  connect(text2_, &forms::TextBox::changed, this, [this, &m] { m.RestraintSpacing = text2_->value(); });
  connect(command1_, &forms::CommandButton::clicked, this, &Form4::continueClicked);

  // Load: the options follow the model.
  centreOnScreen();
  if (m.DurationFactor == 1) option1_->setSelected(true);
  if (m.DurationFactor == 1.25) option2_->setSelected(true);
  if (m.DurationFactor == 1.4) option3_->setSelected(true);
  if (m.MoistureFactor == 1) option4_->setSelected(true);
  if (m.MoistureFactor == 0.8) option5_->setSelected(true);
  if (m.MoistureFactor == 0.6) option6_->setSelected(true);
  if (m.TiltMode == calc::kTiltModeContinuous) option13_->setSelected(true);
  const double spacing = m.RestraintSpacing.value_or(0.0);
  if (spacing != 0) {
    option14_->setSelected(true);
    text2_->setNumber(spacing);
  }
}

void Form4::showRestraintSpacing(bool visible) {
  spacingLabel_->setVisible(visible);
  text2_->setVisible(visible);
}

void Form4::continueClicked() {
  model::DesignModel& m = ctx_.model;
  const double left = m.CantileverLength[1];
  const double right = m.CantileverLength[2];
  if (calc::AskForTiltLength(calc::MemberKindFromCode(m.MemberKind), m.TiltMode, left, right) &&
      ctx_.messages.question(QString::fromUtf8(calc::kTiltLengthQuestion.data(),
                                               static_cast<qsizetype>(calc::kTiltLengthQuestion.size())),
                             QStringLiteral("Hinweis"))) {
    option14_->setSelected(true);
    text2_->setNumber(calc::ProposedRestraintSpacing(left, right));
    return;
  }
  if (m.TiltMode * m.MoistureFactor * m.DurationFactor == 0) {
    ctx_.messages.error(QStringLiteral("Eingabe ist unvollständig!"));
    return;
  }
  // The coefficients are in the model; the design results window shows them.
  load<Form2>(ctx_).showCoefficients();
  Context& ctx = ctx_;
  unload();
  load<Form8>(ctx).showModeless();
}

}  // namespace windows
