// The maker of the program as the splash, information and online windows and
// the start-up messages name it.
#pragma once

#include <QString>

namespace app::maker {

inline QString name() { return QStringLiteral("Korvane Vava AG"); }
// The name in two lines, as the splash window shows it.
inline QString nameFirstLine() { return QStringLiteral("Korvane"); }
inline QString nameSecondLine() { return QStringLiteral("Vava AG"); }
inline QString street() { return QStringLiteral("Sägereiweg 7"); }
inline QString town() { return QStringLiteral("CH-0000 Holzwil"); }
inline QString phone() { return QStringLiteral("Tel. 000 000 00 00"); }
inline QString fax() { return QStringLiteral("Fax 000 000 00 01"); }
inline QString webShown() { return QStringLiteral("www.korvane-vava.example"); }
inline QString homePage() { return QStringLiteral("https://www.korvane-vava.example/"); }
inline QString supportPage() { return homePage() + QStringLiteral("support/"); }
inline QString downloadPage() { return homePage() + QStringLiteral("download/"); }
inline QString email() { return QStringLiteral("info@korvane-vava.example"); }

// One line to reach the maker: name, telephone and e-mail address.
inline QString contactLine() { return name() + QStringLiteral(", ") + phone() + QStringLiteral(", ") + email(); }

}  // namespace app::maker
