#include "print/post_print_dialog.h"

#include <QFont>

#include "forms/print_target.h"
#include "print/post_report.h"

namespace windows {

namespace {

constexpr int kLeft = 240;
constexpr int kBoxWidth = 5400;
constexpr int kBoxHeight = 315;
constexpr int kButtonHeight = 405;

}  // namespace

Form20::Form20(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Drucken"));
  setFixedSizeTwips(5880, 3660);

  auto* heading =
      forms::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Ausgabe an den Drucker"), kLeft, 120, 5400, 480);
  QFont arial(QStringLiteral("Arial"));
  arial.setStyleHint(QFont::SansSerif);
  arial.setPointSizeF(15.75);
  arial.setBold(true);
  heading->setFont(arial);

  forms::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Bezeichnung des Projekts:"), kLeft, 780, kBoxWidth,
                   255);
  text1_ = forms::makeTextBox(this, QStringLiteral("Text1"), kLeft, 1035, kBoxWidth, kBoxHeight);
  forms::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Bemerkung:"), kLeft, 1455, kBoxWidth, 255);
  text2_ = forms::makeTextBox(this, QStringLiteral("Text2"), kLeft, 1710, kBoxWidth, kBoxHeight);
  forms::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Bemerkung:"), kLeft, 2130, kBoxWidth, 255);
  text3_ = forms::makeTextBox(this, QStringLiteral("Text3"), kLeft, 2385, kBoxWidth, kBoxHeight);
  for (forms::TextBox* box : {text1_, text2_, text3_}) box->setMaxLength(kHeaderLength);

  command2_ =
      forms::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Drucken"), kLeft, 3000, 2040, kButtonHeight);
  command1_ =
      forms::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Zurück"), 3600, 3000, 2040, kButtonHeight);

  connect(text1_, &forms::TextBox::changed, this, [this] { storeHeader(text1_, &model::DesignModel::ProjectTitle); });
  connect(text2_, &forms::TextBox::changed, this, [this] { storeHeader(text2_, &model::DesignModel::Remark1); });
  connect(text3_, &forms::TextBox::changed, this, [this] { storeHeader(text3_, &model::DesignModel::Remark2); });
  connect(command2_, &forms::CommandButton::clicked, this, &Form20::printPost);
  connect(command1_, &forms::CommandButton::clicked, this, [this] { unload(); });

  centreOnScreen();
}

void Form20::onActivate() {
  filling_ = true;
  const model::DesignModel& m = ctx_.model;
  text1_->setText(QString::fromStdString(m.ProjectTitle));
  text2_->setText(QString::fromStdString(m.Remark1));
  text3_->setText(QString::fromStdString(m.Remark2));
  filling_ = false;
}

void Form20::storeHeader(forms::TextBox* box, std::string model::DesignModel::*field) {
  if (filling_) return;
  ctx_.model.*field = box->text().toStdString();
}

void Form20::printPost() {
  const model::DesignModel& m = ctx_.model;
  const forms::print::Document page = reports::PostReport(m, m.Post, ctx_.printing.metrics, ctx_.printing.clock.now());
  // Load case 1 is the active one once the page is printed; a print run that was
  // cancelled or failed leaves everything as it was, the dialog open.
  if (ctx_.printing.target.print(page, reports::kPostResultsName, ctx_.messages) != forms::print::PrintOutcome::Printed)
    return;
  ctx_.model.ActiveLoadCase = 1;
  unload();
}

}  // namespace windows
