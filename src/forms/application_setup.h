// Settings made once right after the QApplication exists.
#pragma once

class QApplication;

namespace forms {

// Numbers read and write with "." whatever the user's regional settings: makes the C
// locale Qt's default locale and resets the C library's LC_NUMERIC to "C" (the
// QApplication constructor sets the C library locale from the environment on Unix).
void useDotDecimal();

// Loads Qt's German translation (qtbase_de.qm from Qt's translations directory), so that
// standard buttons read "Ja", "Nein", "OK". The translator belongs to the application.
// Returns false when the translation file could not be loaded.
bool installGermanTranslations(QApplication& app);

}  // namespace forms
