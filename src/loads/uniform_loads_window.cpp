#include "loads/uniform_loads_window.h"

#include "calc/uniform_loads.h"
#include "forms/numbers.h"
#include "forms/twips.h"
#include "loads/roof_shape_window.h"

namespace windows {

namespace {

// Layout in twips: caption, input box, result box and unit columns.
constexpr int kCaptionLeft = 240;
constexpr int kCaptionWidth = 2800;
constexpr int kInputLeft = 3100;
constexpr int kResultLeft = 4300;
constexpr int kBoxWidth = 1100;
constexpr int kResultWidth = 1900;  // room for unrounded results
constexpr int kUnitLeft = 6300;
constexpr int kUnitWidth = 900;
constexpr int kBoxHeight = 300;

// Rows top to bottom; the unit label of row i is "Label10(i)".
constexpr int kRowTop[] = {600, 1000, 1400, 1800, 2300, 2700, 3200, 3700};
constexpr int kLiveRow = 0;
constexpr int kPitchRow = 4;
constexpr int kSnowRow = 5;
constexpr int kLineLoadRow = 7;
constexpr int kRows = 8;
constexpr int kRoofShapeTop = 4200;
constexpr int kTakeTop = 4800;

using Field = model::UniformLoadField;

// Writes a computed value; a number longer than the box shows its first digits.
void showResult(forms::TextBox* box, double value) {
  box->setNumber(value);
  box->setCursorPosition(0);
}

}  // namespace

UniformLoadsWindow::UniformLoadsWindow(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("Gleichlasten über alle Felder"));
  setFixedSizeTwips(7300, 5500);
  buildControls();
  connectHandlers();
  setUnitLabels(false);
  centreOnScreen();
}

void UniformLoadsWindow::buildControls() {
  // Captions on the left, entries in the input column, computed values
  // (locked) in the wider result column.
  const auto caption = [this](const char* name, const QString& text, int top) {
    return forms::makeLabel(this, QString::fromLatin1(name), text, kCaptionLeft, top + 45, kCaptionWidth, kBoxHeight);
  };
  const auto input = [this](const char* name, int top) {
    return forms::makeNumberBox(this, QString::fromLatin1(name), kInputLeft, top, kBoxWidth, kBoxHeight);
  };
  const auto result = [this](const char* name, int top) {
    forms::TextBox* box =
        forms::makeNumberBox(this, QString::fromLatin1(name), kResultLeft, top, kResultWidth, kBoxHeight);
    box->setLocked(true);
    return box;
  };

  check1_ = new forms::CheckBox(this, QStringLiteral("Check1"), QStringLiteral("Linienlasten"));
  forms::place(check1_, kCaptionLeft, 150, 2000, kBoxHeight);

  caption("Label1", QStringLiteral("Nutzlast"), kRowTop[0]);
  caption("Label2", QStringLiteral("Auflast"), kRowTop[1]);
  caption("Label3", QStringLiteral("Eigenlast des Bauteils"), kRowTop[2]);
  caption("Label4", QStringLiteral("Totale Gebrauchslasten"), kRowTop[3]);
  label6_ = caption("Label6", QStringLiteral("Dachneigung in Grad"), kRowTop[kPitchRow]);
  label7_ = caption("Label7", QStringLiteral("Schneelast (Höhe ü. M. in m)"), kRowTop[kSnowRow]);
  caption("Label8", QStringLiteral("Totale Last im Grund"), kRowTop[6]);
  label5_ = caption("Label5", QStringLiteral("Sprungmass in m"), kRowTop[kLineLoadRow]);
  label9_ = caption("Label9", QStringLiteral("Diverse Plattenbreiten"), kRowTop[kLineLoadRow]);
  label9_->hide();

  text7_ = input("Text7", kRowTop[0]);
  text8_ = input("Text8", kRowTop[1]);
  text9_ = input("Text9", kRowTop[2]);
  text20_ = result("Text20", kRowTop[3]);
  text21_ = input("Text21", kRowTop[kPitchRow]);
  text22_ = result("Text22", kRowTop[kPitchRow]);
  text23_ = input("Text23", kRowTop[kSnowRow]);
  text24_ = result("Text24", kRowTop[kSnowRow]);
  text25_ = result("Text25", kRowTop[6]);
  text27_ = input("Text27", kRowTop[kLineLoadRow]);
  text26_ = result("Text26", kRowTop[kLineLoadRow]);

  units_ = forms::makeControlArray<forms::Label>(this, QStringLiteral("Label10"), kRows);
  for (int i = 0; i < kRows; ++i) forms::place(units_[i], kUnitLeft, kRowTop[i] + 45, kUnitWidth, kBoxHeight);

  command2_ = forms::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Dachformbeiwert..."), kCaptionLeft,
                                kRoofShapeTop - 30, 2200, 360);
  text13_ = result("Text13", kRoofShapeTop);

  command1_ = forms::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Lasten übernehmen"), 2450, kTakeTop,
                                2400, 420);
  command1_->setEnabled(false);

  // The pitch and snow rows belong to rafters only.
  showRafterRows(false);
}

void UniformLoadsWindow::connectHandlers() {
  connect(text7_, &forms::TextBox::changed, this, [this] {
    sheet(Field::LiveLoad) = forms::generalFormat(text7_->value()).toStdString();
    recalculate();
  });
  connect(text8_, &forms::TextBox::changed, this, [this] {
    sheet(Field::SuperimposedLoad) = forms::generalFormat(text8_->value()).toStdString();
    recalculate();
  });
  connect(text9_, &forms::TextBox::changed, this, [this] {
    sheet(Field::SelfWeight) = text9_->text().toStdString();
    recalculate();
  });
  connect(text21_, &forms::TextBox::changed, this, [this] {
    sheet(Field::Pitch) = text21_->text().toStdString();
    recalculate();
  });
  connect(text23_, &forms::TextBox::changed, this, &UniformLoadsWindow::altitudeChanged);
  connect(text24_, &forms::TextBox::changed, this, &UniformLoadsWindow::snowChanged);
  connect(text27_, &forms::TextBox::changed, this, [this] {
    sheet(Field::Spacing) = text27_->text().toStdString();
    recalculate();
    command1_->setEnabled(true);
  });
  connect(text13_, &forms::TextBox::changed, this, &UniformLoadsWindow::recalculate);
  connect(text20_, &forms::TextBox::changed, this,
          [this] { sheet(Field::ServiceTotal) = text20_->text().toStdString(); });
  connect(text22_, &forms::TextBox::changed, this, [this] { sheet(Field::PlanTotal) = text22_->text().toStdString(); });
  connect(check1_, &forms::CheckBox::changed, this, &UniformLoadsWindow::lineLoadsChanged);
  connect(command2_, &forms::CommandButton::clicked, this, &UniformLoadsWindow::openRoofShape);
  connect(command1_, &forms::CommandButton::clicked, this, [this] { takeLoads(); });
}

int UniformLoadsWindow::loadCase() const { return model::ActiveCaseIndex(ctx_.model); }

std::string& UniformLoadsWindow::sheet(model::UniformLoadField field) {
  return model::SheetEntry(ctx_.model, field, loadCase());
}

void UniformLoadsWindow::prepareForMemberKind() {
  label5_->hide();
  if (model::MemberKindOf(ctx_.model) == model::MemberKind::Slab) {
    label9_->show();
    sheet(Field::Spacing) = std::string(1, '1');
    text27_->setEnabled(false);
  } else {
    label9_->hide();
    text27_->setEnabled(true);
  }
}

void UniformLoadsWindow::showRoofShapeFactor() { text13_->setText(forms::generalFormat(ctx_.model.RoofShapeFactor)); }

void UniformLoadsWindow::setUnitLabels(bool lineLoads) {
  const QString unit = QString::fromLatin1(model::LoadUnitText(ctx_.model));
  for (int i = 0; i < kRows; ++i) {
    const bool perMetre = lineLoads || i == kLineLoadRow;
    units_[i]->setText(unit + (perMetre ? QStringLiteral("/m1") : QStringLiteral("/m2")));
  }
}

void UniformLoadsWindow::showRafterRows(bool shown) {
  for (QWidget* w :
       {static_cast<QWidget*>(label6_), static_cast<QWidget*>(text21_), static_cast<QWidget*>(text22_),
        static_cast<QWidget*>(units_[kPitchRow]), static_cast<QWidget*>(label7_), static_cast<QWidget*>(text23_),
        static_cast<QWidget*>(text24_), static_cast<QWidget*>(units_[kSnowRow]), static_cast<QWidget*>(command2_),
        static_cast<QWidget*>(text13_)})
    w->setVisible(shown);
}

void UniformLoadsWindow::onActivate() {
  model::DesignModel& m = ctx_.model;
  const bool slab = model::MemberKindOf(m) == model::MemberKind::Slab;
  const bool rafter = model::MemberKindOf(m) == model::MemberKind::Rafter;

  // 1. The spacing row and the line-load switch.
  if (slab) {
    label5_->hide();
    label9_->show();
    sheet(Field::Spacing) = std::string(1, '1');  // a slab is taken per metre of width
    text27_->hide();
    command1_->setEnabled(true);
    check1_->hide();
  } else {
    check1_->show();
    if (m.LineLoadsOnly) {
      check1_->setChecked(true);  // runs its handler when it was not set
    } else {
      if (check1_->isChecked()) check1_->setChecked(false);
      label5_->show();
      text27_->show();
    }
    label9_->hide();
  }

  // 2. Pitch, snow and roof shape for rafters.
  showRafterRows(rafter);
  if (rafter) {
    text21_->setText(QString::fromStdString(sheet(Field::Pitch)));
    text23_->setText(QString::fromStdString(sheet(Field::Altitude)));
    text24_->setNumber(forms::leadingNumber(QString::fromStdString(sheet(Field::SnowLoad))) / m.UnitFactor);
    text13_->setNumber(m.RoofShapeFactor);
  }

  // 3. The entries of every kind, and the line load as stored.
  text7_->setText(QString::fromStdString(sheet(Field::LiveLoad)));
  text8_->setText(QString::fromStdString(sheet(Field::SuperimposedLoad)));
  text9_->setText(QString::fromStdString(sheet(Field::SelfWeight)));
  text27_->setText(QString::fromStdString(sheet(Field::Spacing)));
  showResult(text26_, m.UniformLoad[loadCase()] / m.UnitFactor);
}

calc::UniformLoadResult UniformLoadsWindow::compute() const {
  const model::DesignModel& m = ctx_.model;
  calc::UniformLoadInput in;
  in.LiveLoad = text7_->value();
  in.SuperimposedLoad = text8_->value();
  in.SelfWeight = text9_->value();
  in.Kind = model::MemberKindOf(m);
  in.Pitch = text21_->value();
  in.Altitude = text23_->value();
  in.TypedSnowLoad = text24_->value();
  in.RoofShapeFactor = text13_->value();
  in.Spacing = text27_->value();
  in.UnitFactor = m.UnitFactor;
  return calc::ComputeUniformLoad(in);
}

void UniformLoadsWindow::recalculate() {
  if (recalculating_) return;
  recalculating_ = true;
  model::DesignModel& m = ctx_.model;
  const calc::UniformLoadResult r = compute();

  showResult(text20_, r.TotalServiceLoad);
  m.RoofPitch = r.RoofPitch;
  if (model::MemberKindOf(m) == model::MemberKind::Rafter) {
    showResult(text22_, r.TotalPerPlanArea);
    if (r.SnowFromAltitude) showResult(text24_, r.SnowLoad);
  } else {
    text24_->setText(QStringLiteral("0"));
  }
  showResult(text25_, r.TotalOnGround);
  showResult(text26_, r.LineLoad);

  if (r.Store) {
    const int lc = loadCase();
    m.LiveLoad[lc] = r.LiveLoadKept;
    m.SuperimposedLoad[lc] = r.SuperimposedLoadKept;
    m.SelfWeight[lc] = r.SelfWeightKept;
    m.SnowLoad[lc] = r.SnowLoadKept;
    m.UniformLoad[lc] = r.UniformLoadKept;
  }
  recalculating_ = false;
}

void UniformLoadsWindow::altitudeChanged() {
  sheet(Field::Altitude) = text23_->text().toStdString();
  // At altitude 0 the user types the snow load.
  text24_->setLocked(text23_->value() != 0);
  recalculate();
}

void UniformLoadsWindow::snowChanged() {
  if (!text24_->text().isEmpty())
    sheet(Field::SnowLoad) = forms::generalFormat(ctx_.model.UnitFactor * text24_->value()).toStdString();
  if (text23_->value() == 0) recalculate();
}

void UniformLoadsWindow::lineLoadsChanged() {
  model::DesignModel& m = ctx_.model;
  if (check1_->isChecked()) {
    m.LineLoadsOnly = true;
    text27_->hide();
    text27_->setText(QStringLiteral("1"));
    label5_->hide();
    label9_->hide();
    setUnitLabels(true);
  } else {
    m.LineLoadsOnly = false;
    text27_->show();
    text27_->setText(QString());
    setUnitLabels(false);
    const bool slab = model::MemberKindOf(m) == model::MemberKind::Slab;
    label5_->setVisible(!slab);
    label9_->setVisible(slab);
  }
}

void UniformLoadsWindow::openRoofShape() {
  // The coefficient depends on the pitch: none is found for a pitch that
  // the window refuses.
  const calc::InputError pitch = compute().PitchError;
  if (pitch != calc::InputError::None) {
    ctx_.messages.error(forms::qText(calc::InputErrorMessage(pitch)));
    return;
  }
  // The roof shape window takes the pitch from the entries kept in the model.
  load<RoofShapeWindow>(ctx_).showModal();
}

std::string_view UniformLoadsWindow::storeShownLoads() {
  recalculate();
  const std::string_view refusal = calc::UniformLoadRefusal(compute());
  if (!refusal.empty()) {
    model::DesignModel& m = ctx_.model;
    const int lc = loadCase();
    m.UniformLoad[lc] = m.LiveLoad[lc] = m.SuperimposedLoad[lc] = m.SelfWeight[lc] = m.SnowLoad[lc] = 0;
  }
  return refusal;
}

bool UniformLoadsWindow::takeLoads() {
  recalculate();
  const std::string_view refusal = calc::UniformLoadRefusal(compute());
  if (!refusal.empty()) {
    ctx_.messages.error(forms::qText(refusal));
    return false;
  }
  // The recalculation has stored the loads of the line load shown.
  windows::unload<RoofShapeWindow>(ctx_);
  unload();
  return true;
}

}  // namespace windows
