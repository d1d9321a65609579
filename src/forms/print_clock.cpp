#include "forms/print_clock.h"

namespace forms::print {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

QString printDateText(const QDateTime& time) { return time.toString(QStringLiteral("dd.MM.yy HH:mm")); }

}  // namespace forms::print
