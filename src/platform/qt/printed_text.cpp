#include "platform/qt/printed_text.h"

#include "platform/file_system.h"
#include "platform/qt/qstring_convert.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace mvq {
namespace {

// Wide enough for the usual printers' unprintable edge and a binder's holes.
const QMarginsF kMarginsMillimetres(15, 15, 15, 15);

QStringList textLines(const QString &text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Widths are measured at a large pixel size, where hinting does not round
// them, and scaled: a fixed-pitch line grows in step with its font.
constexpr double kMeasuringPixels = 1000.0;

double widestLineInEms(const QStringList &lines) {
    QFont font = printedTextFont();
    font.setPixelSize(static_cast<int>(kMeasuringPixels));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest / kMeasuringPixels;
}

// The largest size up to the usual one, in tenths of a point, at which a
// line so many ems wide fits the width; below the readable size when even
// that does not fit.
double pointSizeForWidth(double widestEms, double widthPoints) {
    if (widestEms <= 0)
        return kPrintedPointSize;
    const double fitting = std::floor(widthPoints / widestEms * 10.0) / 10.0;
    return std::min(kPrintedPointSize, fitting);
}

QPageLayout pageOf(const QPageSize &paper, QPageLayout::Orientation orientation) {
    return QPageLayout(paper, orientation, kMarginsMillimetres, QPageLayout::Millimeter);
}

double printableWidthPoints(const QPageLayout &page) {
    return page.paintRect(QPageLayout::Point).width();
}

} // namespace

QFont printedTextFont(double pointSize) {
    // The panels' fixed-pitch face (DejaVu Sans Mono, which the package
    // depends on), so that the page looks like the viewer on any desktop.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(pointSize);
    return font;
}

std::optional<QString> readViewerText(const std::string &filePath) {
    // As every data file: a regular file only, never waiting on a pipe.
    const auto bytes = readWholeFile(filePath, kListFileLimit);
    if (!bytes)
        return std::nullopt;
    // The files end their lines with CR LF; the viewer and the page want
    // plain line feeds.
    QString text = toQString(*bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

PrintedTextLayout fitTextToPaper(const QStringList &lines, const QPageSize &paper) {
    const double widest = widestLineInEms(lines);
    const QPageLayout upright = pageOf(paper, QPageLayout::Portrait);
    const double uprightSize = pointSizeForWidth(widest, printableWidthPoints(upright));
    if (uprightSize >= kSmallestPrintedPointSize)
        return {upright, uprightSize};
    const QPageLayout turned = pageOf(paper, QPageLayout::Landscape);
    const double turnedSize = pointSizeForWidth(widest, printableWidthPoints(turned));
    return {turned, std::max(kSmallestPrintedPointSize, turnedSize)};
}

bool paintText(const QString &text, QPagedPaintDevice &device, const QPageSize &paper) {
    const QStringList lines = textLines(text);
    const PrintedTextLayout fit = fitTextToPaper(lines, paper);
    if (!device.setPageLayout(fit.page)) {
        // A printer that keeps wider margins of its own: its paper, turned
        // as chosen, and the size fitted again to what room it leaves.
        device.setPageSize(paper);
        device.setPageOrientation(fit.page.orientation());
    }
    const double room = printableWidthPoints(device.pageLayout());
    const double pointSize = std::max(
        kSmallestPrintedPointSize, std::min(fit.pointSize, pointSizeForWidth(widestLineInEms(lines), room)));

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFont font = printedTextFont(pointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &device);
    const double pageHeight = device.height();
    double baseline = metrics.ascent();
    for (const QString &line : lines) {
        if (baseline + metrics.descent() > pageHeight) {
            device.newPage();
            baseline = metrics.ascent();
        }
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
    return painter.end();
}

QByteArray textAsPdf(const QString &text, const QString &title, const QPageSize &paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Morvantique Offline Catalogue"));
        if (!paintText(text, writer, paper))
            return {};
    }
    return buffer.data();
}

} // namespace mvq
