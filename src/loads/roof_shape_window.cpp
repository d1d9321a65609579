#include "loads/roof_shape_window.h"

#include "calc/design_actions.h"
#include "calc/snow.h"
#include "forms/numbers.h"
#include "forms/twips.h"
#include "loads/uniform_loads_window.h"

namespace windows {

namespace {

constexpr const char* kTwoDecimals = "#0.00";

// The coefficient as the window keeps it: the box's value with two decimals.
QString twoDecimals(double value) { return forms::formatNumber(value, kTwoDecimals); }

}  // namespace

RoofShapeWindow::RoofShapeWindow(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Dachformbeiwert"));
  setFixedSizeTwips(4200, 3600);

  auto* label1 = new forms::Label(this, QStringLiteral("Label1"), QStringLiteral("Dachneigung:"));
  forms::place(label1, 240, 285, 1500, 300);
  text1_ = new forms::TextBox(this, QStringLiteral("Text1"));
  forms::place(text1_, 2100, 240, 900, 300);
  text1_->setRightAligned(true);
  text1_->setLocked(true);
  auto* degree = new forms::Label(this, QStringLiteral("Label2"), QStringLiteral("°"));
  forms::place(degree, 3060, 285, 300, 300);

  auto* frame = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Dachform"));
  forms::place(frame, 240, 720, 3700, 1250);
  option1_ = new forms::OptionButton(frame, QStringLiteral("Option1"), QStringLiteral("Satteldach"));
  forms::place(option1_, 240, 300, 3200, 270);
  option2_ = new forms::OptionButton(frame, QStringLiteral("Option2"), QStringLiteral("Pultdach"));
  forms::place(option2_, 240, 600, 3200, 270);
  option3_ = new forms::OptionButton(frame, QStringLiteral("Option3"), QStringLiteral("Andere"));
  forms::place(option3_, 240, 900, 3200, 270);

  auto* label3 = new forms::Label(this, QStringLiteral("Label3"), QStringLiteral("Dachformbeiwert:"));
  forms::place(label3, 240, 2205, 1800, 300);
  text2_ = new forms::TextBox(this, QStringLiteral("Text2"));
  forms::place(text2_, 2100, 2160, 900, 300);
  text2_->setRightAligned(true);
  text2_->setLocked(true);

  command1_ = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Weiter"));
  forms::place(command1_, 1350, 2850, 1500, 420);

  connect(option1_, &forms::OptionButton::selected, this, [this] { chooseComputed(model::RoofForm::Gable); });
  connect(option2_, &forms::OptionButton::selected, this, [this] { chooseComputed(model::RoofForm::MonoPitch); });
  connect(option3_, &forms::OptionButton::selected, this, &RoofShapeWindow::chooseOther);
  // The coefficient carries two decimals; a typed one is shown so once the typing is done.
  text2_->setTextRule([](const QString& text) { return twoDecimals(forms::leadingNumber(text)); });
  connect(text2_, &forms::TextBox::changed, this, &RoofShapeWindow::coefficientChanged);
  connect(command1_, &forms::CommandButton::clicked, this, &RoofShapeWindow::proceed);

  centreOnScreen();
}

void RoofShapeWindow::onActivate() {
  centreOnScreen();
  const model::DesignModel& m = ctx_.model;
  text1_->setText(
      QString::fromStdString(model::SheetEntry(m, model::UniformLoadField::Pitch, model::ActiveCaseIndex(m))));
  const std::optional<model::RoofForm> form = model::RoofFormOf(m);
  if (form == model::RoofForm::Gable) {
    option1_->setSelected(true);
  } else if (form == model::RoofForm::MonoPitch) {
    option2_->setSelected(true);
  } else if (form == model::RoofForm::Other) {
    option3_->setSelected(true);
  } else {
    text2_->setText(twoDecimals(ctx_.model.RoofShapeFactor));
  }
}

void RoofShapeWindow::chooseComputed(model::RoofForm form) {
  const double coefficient = calc::RoofShapeCoefficient(form, text1_->value()).value_or(0.0);
  ctx_.model.RoofForm = model::RoofFormCode(form);
  text2_->setLocked(true);
  text2_->setText(twoDecimals(coefficient));
  coefficientChanged();  // also when the text stayed the same
}

void RoofShapeWindow::chooseOther() {
  ctx_.model.RoofForm = model::RoofFormCode(model::RoofForm::Other);
  text2_->setLocked(false);
  text2_->setText(twoDecimals(ctx_.model.RoofShapeFactor));
  coefficientChanged();
}

void RoofShapeWindow::coefficientChanged() {
  ctx_.model.RoofShapeFactor = forms::leadingNumber(twoDecimals(text2_->value()));
}

void RoofShapeWindow::proceed() {
  text2_->applyTextRule();
  coefficientChanged();
  // A coefficient typed for another roof form: a negative one would take
  // snow off the roof.
  const calc::InputError refused = calc::CheckRoofShapeFactor(ctx_.model.RoofShapeFactor);
  if (refused != calc::InputError::None) {
    const std::string_view text = calc::InputErrorMessage(refused);
    ctx_.messages.error(forms::qText(text));
    return;
  }
  if (UniformLoadsWindow* uniformLoads = loaded<UniformLoadsWindow>(ctx_)) uniformLoads->showRoofShapeFactor();
  unload();
}

}  // namespace windows
