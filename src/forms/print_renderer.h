// Puts pages of the page model on a paint device: a printer (QPrinter), a PDF file
// (QPdfWriter) or an image. Texts are set in Liberation Sans, everything antialiased.
// Needs a QGuiApplication (the offscreen platform will do; no display).
#pragma once

#include <QString>

#include "forms/print_page.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPdfWriter;

namespace forms::print {

// Prepares a painter that has begun on `device` to draw in twips: 1440 units per inch
// whatever the resolution of the device, with antialiasing.
void setUpTwips(QPainter& painter, const QPaintDevice& device);

// Draws one page with a painter prepared by setUpTwips(); (0, 0) is the top left of the
// device's printable area.
void paintPage(QPainter& painter, const Page& page);

// Draws every page of the document on a printer or PDF writer that has its page layout
// set. False when the device cannot be painted on (a printer that is not ready, a file
// that cannot be opened).
bool renderDocument(const Document& document, QPagedPaintDevice& device);

// Sets a PDF writer to the report page: A4 portrait, margins of kPageMarginInch,
// 1440 dots per inch; `title` becomes the document title.
void setUpPdfWriter(QPdfWriter& writer, const QString& title);

// The document as a PDF into an open device. False when writing failed.
bool writePdf(const Document& document, QIODevice& device, const QString& title);

// The document as a PDF file. The file is replaced only when the whole PDF was written:
// on failure (a folder that does not exist or is not writable, a full disk) an existing
// file stays as it was and no new file is left behind.
bool writePdf(const Document& document, const QString& path, const QString& title);

}  // namespace forms::print
