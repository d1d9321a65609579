// The T-section report "Bemessung von BLC T-Profil": one page with the project lines, the
// dimensions of the section beside a drawing of it, the forces and coefficients the check
// took, the stresses with their allowables, the verdict and the footer.
//
// It prints a check that was made: the check's input and its result, as the T-section
// window keeps them once "Prüfe Querschnitt" has shown the results:
//
//   reports::TSectionReportData data{input, calc::CheckTSection(input), minimumHeight, 70};
//   forms::print::Document doc = reports::TSectionReport(m, data, metrics, clock.now());
//   target.print(doc, reports::kTSectionName, messages);
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "calc/t_section.h"
#include "forms/print_font_metrics.h"
#include "forms/print_page.h"
#include "model/design_model.h"

namespace reports {

// The name of the print job and of the proposed PDF file.
inline const QString kTSectionName = QStringLiteral("BLC T-Profil");

using TSectionReportData = calc::TSectionShownCheck;

// The drawing of the section stands in this box of the page, beside the dimensions (twips
// from the left of the page, from the top of the dimensions block).
inline constexpr double kTSectionDrawingLeft = 6600;
inline constexpr double kTSectionDrawingSize = 2400;

// Writes the page into `doc` and leaves the document open. The page starts at the top of
// the document's current page, or on a new page when something was already printed there.
// The header lines come from `m`.
void WriteTSectionReport(forms::print::Document& doc, const model::DesignModel& m, const TSectionReportData& data,
                         const QDateTime& printedAt);

// The page as a document of its own, laid out with `metrics` and ended.
forms::print::Document TSectionReport(const model::DesignModel& m, const TSectionReportData& data,
                                      const forms::print::FontMetrics& metrics, const QDateTime& printedAt);

}  // namespace reports
