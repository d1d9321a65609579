/*
 * Sets process-wide number formatting and Qt's German translations; both functions are meant to
 * run once after the QApplication is constructed.
 */
#include "forms/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace forms {

void useDotDecimal() {
  QLocale::setDefault(QLocale::c());
  std::setlocale(LC_NUMERIC, "C");
}

bool installGermanTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The translator is deleted here so that a failed load leaves no unused child attached to the
    // application.
    delete translator;
    return false;
  }
  QApplication::installTranslator(translator);
  return true;
}

}  // namespace forms
