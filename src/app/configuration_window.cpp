/*
 * Lets the user choose kN or kg as the load unit and store the choice. The constructor lays the
 * controls out in twips and keeps "Speichern" disabled until either option reports a selection.
 * onActivate mirrors the model's UnitFactor into the options. save sets the model first and then
 * writes the file.
 */
#include "app/configuration_window.h"

#include "app/pictures.h"
#include "app/startup.h"
#include "forms/twips.h"

namespace windows {

ConfigurationWindow::ConfigurationWindow(Context& ctx) : ctx_(ctx) {
  setObjectName(QStringLiteral("Form11"));
  setCaption(QStringLiteral("Konfiguration"));
  setFixedSizeTwips(4080, 2340);

  auto* frame = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Einheiten"));
  forms::place(frame, 120, 120, 2400, 1380);
  kilonewtonOption_ = new forms::OptionButton(frame, QStringLiteral("Option1"), QStringLiteral("kN"));
  kilogramOption_ = new forms::OptionButton(frame, QStringLiteral("Option2"), QStringLiteral("kg"));
  forms::place(kilonewtonOption_, 240, 360, 1800, 285);
  forms::place(kilogramOption_, 240, 840, 1800, 285);

  auto* picture = new forms::Picture(this, QStringLiteral("Image1"));
  forms::place(picture, 2820, 240, 960, 1080);
  picture->setImage(app::pictures::loadUnits(picture->size()));

  saveButton_ = new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Speichern"));
  auto* endButton = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Ende"));
  forms::place(saveButton_, 120, 1740, 1620, 435);
  forms::place(endButton, 2340, 1740, 1620, 435);
  // Stays disabled until an option's selected signal fires.
  saveButton_->setEnabled(false);

  connect(kilonewtonOption_, &forms::OptionButton::selected, this, [this] { saveButton_->setEnabled(true); });
  connect(kilogramOption_, &forms::OptionButton::selected, this, [this] { saveButton_->setEnabled(true); });
  connect(saveButton_, &forms::CommandButton::clicked, this, &ConfigurationWindow::save);
  // "Ende" unloads the window without saving the chosen option.
  connect(endButton, &forms::CommandButton::clicked, this, &ConfigurationWindow::unload);

  centreOnScreen();
}

void ConfigurationWindow::onActivate() {
  // Any UnitFactor other than the kilonewton factor shows as kg.
  if (ctx_.model.UnitFactor == model::kUnitFactorKilonewton)
    kilonewtonOption_->setSelected(true);
  else
    kilogramOption_->setSelected(true);
}

void ConfigurationWindow::save() {
  ctx_.model.UnitFactor = kilonewtonOption_->isSelected() ? model::kUnitFactorKilonewton : model::kUnitFactorKilogram;
  // If the write below fails, the model keeps the new factor and the button stays disabled; only
  // the error message reports the failure.
  saveButton_->setEnabled(false);
  if (!app::writeUnitFactor(ctx_.configPath, ctx_.model.UnitFactor))
    ctx_.messages.error(QStringLiteral("Die Datei dimtra.cfg kann nicht geschrieben werden!"));
}

}  // namespace windows
