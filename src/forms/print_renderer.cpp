#include "forms/print_renderer.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

#include <map>
#include <type_traits>

namespace forms::print {

namespace {

constexpr int kTwipsPerInch = 1440;

// Qt fonts and their ascents, made once per report font while a page is drawn.
class FontCache {
 public:
  struct Entry {
    QFont font;
    double ascent;
  };
  const Entry& get(const Font& font) {
    auto found = fonts_.find(font);
    if (found != fonts_.end()) return found->second;
    QFont qt = LiberationSansMetrics::qtFont(font);
    return fonts_.emplace(font, Entry{qt, QFontMetricsF(qt).ascent()}).first->second;
  }

 private:
  std::map<Font, Entry> fonts_;
};

QPen linePen(const QColor& colour, double width) {
  QPen pen(colour);
  pen.setWidthF(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

void setUpTwips(QPainter& painter, const QPaintDevice& device) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<double>(device.logicalDpiX()) / kTwipsPerInch,
                static_cast<double>(device.logicalDpiY()) / kTwipsPerInch);
}

void paintPage(QPainter& painter, const Page& page) {
  FontCache fonts;
  for (const PageItem& item : page.items()) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, PrintedText>) {
            const FontCache::Entry& font = fonts.get(it.font);
            painter.setFont(font.font);
            painter.setPen(it.colour);
            painter.drawText(QPointF(it.x, it.y + font.ascent), it.text);
          } else if constexpr (std::is_same_v<T, PrintedLine>) {
            painter.setPen(linePen(it.colour, it.width));
            painter.drawLine(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2));
          } else if constexpr (std::is_same_v<T, PrintedBox>) {
            if (it.style == BoxStyle::Filled) {
              painter.fillRect(it.rect(), it.colour);
            } else {
              painter.setPen(linePen(it.colour, it.width));
              painter.setBrush(Qt::NoBrush);
              painter.drawRect(it.rect());
            }
          } else {
            painter.drawImage(it.rect, it.image);
          }
        },
        item);
  }
}

bool renderDocument(const Document& document, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  setUpTwips(painter, device);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    paintPage(painter, document.page(i));
  }
  return painter.end();
}

void setUpPdfWriter(QPdfWriter& writer, const QString& title) {
  writer.setResolution(kTwipsPerInch);
  const double margin = kPageMarginInch;
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(margin, margin, margin, margin), QPageLayout::Inch));
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Dimtra"));
}

bool writePdf(const Document& document, QIODevice& device, const QString& title) {
  QPdfWriter writer(&device);
  setUpPdfWriter(writer, title);
  return renderDocument(document, writer);
}

bool writePdf(const Document& document, const QString& path, const QString& title) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!writePdf(document, static_cast<QIODevice&>(file), title)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace forms::print
