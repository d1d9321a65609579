// The frame every printed report shares: the title, the project lines and, at the end,
// the disclaimer and the date and time of printing. Written at the print position; the
// page layout around them (empty lines, moves) belongs to each report.
#pragma once

#include <QImage>
#include <QString>

#include "forms/print_page.h"

namespace forms::print {

inline const QString kDisclaimer =
    QStringLiteral("Die Korvane Vava AG lehnt jede Haftung im Zusammenhang mit der Anwendung dieser Software ab.");

// At size 18: `linesBefore` empty lines, then in bold at col 3 the title. Then size 10,
// plain, and `linesAfter` empty lines.
void writeReportTitle(Document& doc, const QString& title, int linesBefore = 1, int linesAfter = 2);

// Three lines: col 5 "Objekt: " and col 15 the project title; col 15 the first remark;
// col 15 the second remark (the model's ProjectTitle, Remark1, Remark2). An empty remark
// leaves its line empty.
void writeReportProject(Document& doc, const QString& projectTitle, const QString& remark1, const QString& remark2);

// At size 8 (which stays): col 7 the disclaimer, line end.
void writeDisclaimer(Document& doc);

// At the current size: col `column` the date and time of printing (printDateText() of the
// clock's time, "DD.MM.YY hh:mm"), line end.
void writePrintDate(Document& doc, int column, const QString& dateTime);

// The image of a window as it is shown on the screen: at the top left of the page, one
// screen pixel 15 twips (96 dots per inch), made smaller to fit the page when it is wider
// or higher. The print position stays.
void writeWindowImage(Document& doc, const QImage& image);

}  // namespace forms::print
