/*
 * Hands an address to Qt's desktop services, which open it in the default program.
 */
#include "forms/desktop_services.h"

#include <QDesktopServices>
#include <QUrl>

namespace forms {

// TolerantMode lets QUrl correct common slips in a typed address, such as unescaped spaces.
bool QtDesktopServices::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)); }

}  // namespace forms
