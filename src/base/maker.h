// The maker of the program as the splash, information and online windows and
// the start-up messages name it, and the program's version.
#pragma once

#include <QString>

namespace base::maker {

// The version of the program, as the information window shows it.
inline QString version() { return QStringLiteral("2.0a/01"); }
// Its release number, the version up to the first letter ("2.0"), as the
// splash window shows it.
inline QString release() {
  const QString v = version();
  qsizetype end = 0;
  while (end < v.size() && (v[end].isDigit() || v[end] == QLatin1Char('.'))) ++end;
  return v.left(end);
}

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

}  // namespace base::maker
