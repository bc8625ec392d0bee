#pragma once
// Lays a plain text file out on paper for printing and PDF: the fixed-pitch
// font is made just small enough for the widest line to fit the printable
// width, never below a readable size, and only when that is not enough is
// the page turned to landscape. Lines are never wrapped or cut. Uses Qt Gui
// only, so the console tool writes the same PDF as the viewer.
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QPagedPaintDevice;

namespace mvq {

// The font size the text starts from, and the smallest that stays readable.
inline constexpr double kPrintedPointSize = 9.0;
inline constexpr double kSmallestPrintedPointSize = 6.5;

// The fixed-pitch font of the printed page, at pointSize.
QFont printedTextFont(double pointSize = kPrintedPointSize);

// The file decoded from Windows-1252 with plain line feeds, or nothing when
// it cannot be read.
std::optional<QString> readViewerText(const std::string &filePath);

struct PrintedTextLayout {
    QPageLayout page;
    double pointSize = kPrintedPointSize;
};

// The page (the paper upright or turned, with the printed margins) and the
// font size at which the widest of the lines fits the printable width.
PrintedTextLayout fitTextToPaper(const QStringList &lines, const QPageSize &paper);

// Sets the device's page layout and paints the text on as many pages as it
// takes; false when the device cannot be painted on.
bool paintText(const QString &text, QPagedPaintDevice &device, const QPageSize &paper);

// The text as a PDF document on the given paper.
QByteArray textAsPdf(const QString &text, const QString &title,
                     const QPageSize &paper = QPageSize(QPageSize::A4));

} // namespace mvq
