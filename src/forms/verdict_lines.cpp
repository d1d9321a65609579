#include "forms/verdict_lines.h"

#include "forms/numbers.h"

#include <QColor>
#include <QFont>

namespace forms {

void setUpVerdict(Label* headline, Label* failures) {
  QFont bold = headline->font();
  bold.setBold(true);
  headline->setFont(bold);
  failures->setForegroundColor(QColor(255, 0, 0));
  hideVerdict(headline, failures);
}

void showVerdict(Label* headline, Label* failures, const calc::Verdict& v) {
  headline->setText(qText(calc::VerdictHeadline(v)));
  failures->setText(qText(calc::VerdictFailureText(v)));
  headline->setVisible(true);
  failures->setVisible(!v.Passes);
}

void hideVerdict(Label* headline, Label* failures) {
  for (Label* label : {headline, failures}) {
    label->clear();
    label->setVisible(false);
  }
}

}  // namespace forms
