#include "forms/numbers.h"

#include "forms/number_text.h"

namespace forms {

double leadingNumber(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return plain::leadingNumber(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString formatNumber(double value, std::string_view pattern) {
  return QString::fromStdString(plain::formatNumber(value, pattern));
}

QString generalFormat(double value) { return QString::fromStdString(plain::generalFormat(value)); }

}  // namespace forms
