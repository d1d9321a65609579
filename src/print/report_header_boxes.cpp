#include "print/report_header_boxes.h"

#include <QFont>

#include "forms/print_target.h"

namespace windows {

namespace {

constexpr int kLeft = 240;
constexpr int kBoxWidth = 5400;
constexpr int kBoxHeight = 315;

}  // namespace

ReportHeaderBoxes::ReportHeaderBoxes(forms::Window* dialog, model::DesignModel& m) : m_(m) {
  auto* heading = forms::makeLabel(dialog, QStringLiteral("Label3"), QStringLiteral("Ausgabe an den Drucker"), kLeft,
                                   120, 5400, 480);
  QFont arial(QStringLiteral("Arial"));
  arial.setStyleHint(QFont::SansSerif);
  arial.setPointSizeF(15.75);
  arial.setBold(true);
  heading->setFont(arial);

  forms::makeLabel(dialog, QStringLiteral("Label1"), QStringLiteral("Bezeichnung des Projekts:"), kLeft, 780, kBoxWidth,
                   255);
  text1_ = forms::makeTextBox(dialog, QStringLiteral("Text1"), kLeft, 1035, kBoxWidth, kBoxHeight);
  forms::makeLabel(dialog, QStringLiteral("Label2"), QStringLiteral("Bemerkung:"), kLeft, 1455, kBoxWidth, 255);
  text2_ = forms::makeTextBox(dialog, QStringLiteral("Text2"), kLeft, 1710, kBoxWidth, kBoxHeight);
  forms::makeLabel(dialog, QStringLiteral("Label5"), QStringLiteral("Bemerkung:"), kLeft, 2130, kBoxWidth, 255);
  text3_ = forms::makeTextBox(dialog, QStringLiteral("Text3"), kLeft, 2385, kBoxWidth, kBoxHeight);
  for (forms::TextBox* box : {text1_, text2_, text3_}) box->setMaxLength(kHeaderLength);

  QObject::connect(text1_, &forms::TextBox::changed, dialog,
                   [this] { store(text1_, &model::DesignModel::ProjectTitle); });
  QObject::connect(text2_, &forms::TextBox::changed, dialog, [this] { store(text2_, &model::DesignModel::Remark1); });
  QObject::connect(text3_, &forms::TextBox::changed, dialog, [this] { store(text3_, &model::DesignModel::Remark2); });
}

void ReportHeaderBoxes::fill() {
  filling_ = true;
  text1_->setText(QString::fromStdString(m_.ProjectTitle));
  text2_->setText(QString::fromStdString(m_.Remark1));
  text3_->setText(QString::fromStdString(m_.Remark2));
  filling_ = false;
}

void ReportHeaderBoxes::store(forms::TextBox* box, std::string model::DesignModel::*field) {
  if (filling_) return;
  m_.*field = box->text().toStdString();
}

bool PrintLoadCaseOnePage(Context& ctx, const forms::print::Document& page, const QString& reportName) {
  if (ctx.printing.target.print(page, reportName, ctx.messages) != forms::print::PrintOutcome::Printed) return false;
  ctx.model.ActiveLoadCase = 1;
  return true;
}

}  // namespace windows
