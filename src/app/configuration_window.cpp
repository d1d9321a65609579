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
  option1_ = new forms::OptionButton(frame, QStringLiteral("Option1"), QStringLiteral("kN"));
  option2_ = new forms::OptionButton(frame, QStringLiteral("Option2"), QStringLiteral("kg"));
  forms::place(option1_, 240, 360, 1800, 285);
  forms::place(option2_, 240, 840, 1800, 285);

  auto* picture = new forms::Picture(this, QStringLiteral("Image1"));
  forms::place(picture, 2820, 240, 960, 1080);
  picture->setImage(app::pictures::loadUnits(picture->size()));

  command2_ = new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Speichern"));
  auto* command1 = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Ende"));
  forms::place(command2_, 120, 1740, 1620, 435);
  forms::place(command1, 2340, 1740, 1620, 435);
  command2_->setEnabled(false);

  connect(option1_, &forms::OptionButton::selected, this, [this] { command2_->setEnabled(true); });
  connect(option2_, &forms::OptionButton::selected, this, [this] { command2_->setEnabled(true); });
  connect(command2_, &forms::CommandButton::clicked, this, &ConfigurationWindow::save);
  connect(command1, &forms::CommandButton::clicked, this, &ConfigurationWindow::unload);

  centreOnScreen();
}

void ConfigurationWindow::onActivate() {
  if (ctx_.model.UnitFactor == model::kUnitFactorKilonewton)
    option1_->setSelected(true);
  else
    option2_->setSelected(true);
}

void ConfigurationWindow::save() {
  ctx_.model.UnitFactor = option1_->isSelected() ? model::kUnitFactorKilonewton : model::kUnitFactorKilogram;
  command2_->setEnabled(false);
  if (!app::writeUnitFactor(ctx_.configPath, ctx_.model.UnitFactor))
    ctx_.messages.error(QStringLiteral("Die Datei dimtra.cfg kann nicht geschrieben werden!"));
}

}  // namespace windows
