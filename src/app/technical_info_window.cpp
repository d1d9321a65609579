/*
 * Builds a fixed-size window that lists six product groups, each on a button that calls
 * showProduct with its number 1 to 6. showProduct records the group, fills the wrapping label from
 * description and asks app::pictures for a section image sized to the picture box, so both widgets
 * must exist before any click. The end button unloads the window.
 */
#include "app/technical_info_window.h"

#include "app/pictures.h"
#include "forms/twips.h"

namespace windows {

namespace {

// Index 0 is empty, so group numbers 1 to 6 index the array directly and match the cases in
// description.
const char* const kProductNames[] = {"", "GLT", "RAV", "BLC", "GRD II", "BLX", "LAY"};

}  // namespace

TechnicalInfoWindow::TechnicalInfoWindow(Context&) {
  setObjectName(QStringLiteral("Form12"));
  setCaption(QStringLiteral("Technische Information"));
  setFixedSizeTwips(7560, 4320);

  for (int group = 1; group <= 6; ++group) {
    auto* button = new forms::CommandButton(this, QStringLiteral("Command%1").arg(group),
                                            QString::fromLatin1(kProductNames[group]));
    // Buttons are 540 twips apart and 435 high. Group 6 spans 2820 to 3255, the same bottom edge
    // as the picture and label at 120 + 3135.
    forms::place(button, 120, 120 + (group - 1) * 540, 1320, 435);
    // group is captured by value, so each button keeps its own number.
    connect(button, &forms::CommandButton::clicked, this, [this, group] { showProduct(group); });
  }

  sectionPicture_ = new forms::Picture(this, QStringLiteral("Image1"));
  forms::place(sectionPicture_, 1680, 120, 2640, 3135);
  descriptionLabel_ = new forms::Label(this, QStringLiteral("Label1"),
                                       QStringLiteral("Wählen Sie links ein Produkt, um seine Beschreibung zu sehen."));
  descriptionLabel_->setWordWrap(true);
  forms::place(descriptionLabel_, 4500, 120, 2940, 3135);

  auto* endButton = new forms::CommandButton(this, QStringLiteral("Command7"), QStringLiteral("Ende"));
  // The right edge at 7440 leaves 120 twips to the 7560 width, the same as the left margin.
  forms::place(endButton, 7440 - 1500, 3720, 1500, 435);
  connect(endButton, &forms::CommandButton::clicked, this, &TechnicalInfoWindow::unload);

  centreOnScreen();
}

void TechnicalInfoWindow::showProduct(int group) {
  // Any other number is ignored, leaving the last product shown.
  if (group < 1 || group > 6) return;
  shown_ = group;
  descriptionLabel_->setText(description(group));
  sectionPicture_->setImage(app::pictures::productSection(group, sectionPicture_->size()));
}

QString TechnicalInfoWindow::description(int group) {
  switch (group) {
    case 1:
      return QStringLiteral(
          "GLT - Brettschichtholz\n\n"
          "Aus keilgezinkten Nadelholzlamellen von 40 mm Dicke, faserparallel verklebt. Formstabil und rissarm, "
          "in grossen Querschnitten und Längen lieferbar: für Träger, Pfetten, Unterzüge und Rahmen.");
    case 2:
      return QStringLiteral(
          "RAV - Furnierschichtholz\n\n"
          "Aus dünnen Nadelholzfurnieren, faserparallel zu Platten verklebt und zu Balken aufgetrennt. "
          "Hohe Festigkeit mit gleichmässigen Eigenschaften, auch für schlanke Träger grosser Spannweite.");
    case 3:
      return QStringLiteral(
          "BLC - Blockverklebtes Brettschichtholz\n\n"
          "Zwei oder mehr Brettschichtholz-Querschnitte seitlich zu einem Block verklebt, für grosse Breiten "
          "und hohe Lasten. Als BLC T mit verklebtem Gurt auch als T-Profil.");
    case 4:
      return QStringLiteral(
          "GRD II - Vollholz der Festigkeitsklasse II\n\n"
          "Visuell sortiertes, gehobeltes oder sägerohes Nadelholz (Fichte, Tanne) für Balkenlagen, Sparren "
          "und Pfetten in den üblichen Abmessungen.");
    case 5:
      return QStringLiteral(
          "BLX - Massivholzplatte\n\n"
          "Stehende, seitlich verklebte Lamellen bilden eine tragende Decken- oder Dachplatte. "
          "Bemessen wird ein Plattenstreifen von 1000 mm Breite.");
    case 6:
      return QStringLiteral(
          "LAY - Mehrschichtplatte\n\n"
          "Kreuzweise verklebte Lagen aus Nadelholz, längs (L) und quer (Q) zur Spannrichtung. "
          "Formstabile Platte für Decken, Dächer und Wände.");
    // An unknown group gets an empty text.
    default: return {};
  }
}

}  // namespace windows
