#include "design/cost_window.h"

#include <QFont>

#include <string_view>

#include "calc/beam_products.h"
#include "calc/cost.h"
#include "forms/numbers.h"

namespace windows {

namespace {

// Layout in twips.
constexpr int kProductTop = 360;
constexpr int kProductStep = 420;
constexpr int kTableLeft = 3600;
constexpr int kTableTop = 240;
constexpr int kTableStep = 300;
constexpr int kButtonTop = 2760;
constexpr int kButtonHeight = 405;

}  // namespace

CostWindow::CostWindow(Context& ctx) : ctx_(ctx) {
  setCaption(QStringLiteral("monetäre Optimierung"));
  setFixedSizeTwips(7080, 3420);

  auto* frame = forms::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Produktwahl"), 240, 120, 3120, 2040);
  unit_ = forms::makeControlArray<forms::Label>(frame, QStringLiteral("Label1"), kProducts);
  for (int k = 0; k < kProducts; ++k) {
    const int top = kProductTop + k * kProductStep;
    check_[k] = new forms::CheckBox(frame, QStringLiteral("Check%1").arg(k + 1),
                                    forms::qText(calc::kBeamProducts[static_cast<std::size_t>(k)].Caption));
    forms::place(check_[k], 120, top, 1200, 285);
    price_[k] = forms::makeNumberBox(frame, QStringLiteral("Text%1").arg(k + 1), 1380, top - 15, 900, 315);
    price_[k]->setNumber(calc::kInitialPrices[static_cast<std::size_t>(k)]);
    unit_[k]->setText(QStringLiteral("Fr./m3"));
    forms::place(unit_[k], 2340, top, 720, 255);
    // Shown only while the product is checked; all boxes start cleared.
    price_[k]->setVisible(false);
    unit_[k]->setVisible(false);
  }

  width_ = forms::makeControlArray<forms::Label>(this, QStringLiteral("Label2"), kRows + 1);
  height_ = forms::makeControlArray<forms::Label>(this, QStringLiteral("Label3"), kRows + 1);
  product_ = forms::makeControlArray<forms::Label>(this, QStringLiteral("Label4"), kRows + 1);
  for (int i = 0; i <= kRows; ++i) {
    const int top = kTableTop + i * kTableStep;
    width_[i]->setText(i == 0 ? QStringLiteral("Breite") : QString::number(calc::RowWidth(i)));
    height_[i]->setText(QStringLiteral("Höhe"));
    product_[i]->setText(QStringLiteral("Produkt"));
    forms::place(width_[i], kTableLeft, top, 960, 255);
    forms::place(height_[i], kTableLeft + 1080, top, 960, 255);
    forms::place(product_[i], kTableLeft + 2160, top, 1080, 255);
    width_[i]->setRightAligned(true);
    height_[i]->setRightAligned(true);
  }
  for (forms::Label* heading : {width_[0], height_[0], product_[0]}) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }

  command1_ = forms::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Optimiere"), 240, kButtonTop, 1560,
                                kButtonHeight);
  command2_ = forms::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Zurück"), 5280, kButtonTop, 1560,
                                kButtonHeight);

  for (int k = 0; k < kProducts; ++k) {
    connect(check_[k], &forms::CheckBox::changed, this, [this, k] {
      const bool checked = check_[k]->isChecked();
      price_[k]->setVisible(checked);
      unit_[k]->setVisible(checked);
    });
  }
  connect(command1_, &forms::CommandButton::clicked, this, &CostWindow::optimise);
  connect(command2_, &forms::CommandButton::clicked, this, [this] { unload(); });

  centreOnScreen();
}

void CostWindow::optimise() {
  std::array<bool, kProducts> checked{};
  std::array<double, kProducts> prices{};
  for (int k = 0; k < kProducts; ++k) {
    checked[k] = check_[k]->isChecked();
    prices[k] = price_[k]->value();
  }
  // The notch of the design results window counts into the heights RAV and
  // GRD II are made in.
  const calc::CostResult r =
      calc::OptimiseCost(calc::CostInputFromModel(ctx_.model, checked, prices, ctx_.model.Design.NotchDepth));
  if (r.Error != calc::CostError::None) {
    ctx_.messages.error(forms::qText(calc::CostErrorMessage(r.Error)));
    return;
  }
  // A row without a candidate keeps what it showed.
  for (int i = 1; i <= kRows; ++i) {
    if (!r.Rows[i]) continue;
    height_[i]->setNumber(r.Rows[i]->Height, "####");
    product_[i]->setText(forms::qText(calc::CostProductCode(r.Rows[i]->Product)));
  }
}

}  // namespace windows
