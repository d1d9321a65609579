// The program's number texts for windows, labels and reports (QString flavours of
// forms/number_text.h; the rules are described there).
#pragma once

#include <QString>

#include <string_view>

namespace forms {

// Leading-number reading of a box text, "." or "," as decimal point:
// "2.5m" -> 2.5, "4,5" -> 4.5, "abc" -> 0.
double leadingNumber(const QString& text);

// One of the program's patterns, e.g. formatNumber(x, "#0.00"); NaN/infinity give "".
QString formatNumber(double value, std::string_view pattern);

// The plain number-to-text conversion (general format), e.g. 0.1 + 0.2 -> "0.3".
QString generalFormat(double value);

// A text of the program (UTF-8), such as a message of a computation, for a
// window's control or message box.
inline QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace forms
