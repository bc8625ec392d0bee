// The printed page of a text file: the widest line decides the font size
// and, only when even the smallest readable size is too large, the page's
// orientation. Lines are never wrapped or cut.
#include "platform/qt/printed_text.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QString>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

QStringList linesOf(int width) {
    return {QStringLiteral("short"), QString(width, QLatin1Char('W')), QStringLiteral("end")};
}

// How wide the widest line is printed at the chosen size, in points.
double printedWidth(const QStringList &lines, double pointSize) {
    QFont font = printedTextFont();
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest / 1000.0 * pointSize;
}

TEST(PrintedText, TheWidestLineFitsTheUprightPageAtTheLargestReadableSize) {
    struct Case {
        int characters;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        bool fullSize;
    };
    const Case cases[] = {
        {60, QPageSize::A4, QPageLayout::Portrait, true},   // an order file
        {105, QPageSize::A4, QPageLayout::Portrait, false}, // a list for the EU
        {117, QPageSize::A4, QPageLayout::Portrait, false}, // a list outside the EU
        {117, QPageSize::Letter, QPageLayout::Portrait, false},
        {134, QPageSize::A4, QPageLayout::Landscape, true}, // too wide upright at 6.5 pt
        {160, QPageSize::Letter, QPageLayout::Landscape, false},
    };
    for (const auto &c : cases) {
        const QStringList lines = linesOf(c.characters);
        const PrintedTextLayout fit = fitTextToPaper(lines, QPageSize(c.paper));
        const std::string where =
            std::to_string(c.characters) + " characters on " + QPageSize(c.paper).name().toStdString();
        EXPECT_EQ(fit.page.orientation(), c.orientation) << where;
        EXPECT_EQ(fit.page.pageSize().id(), c.paper) << where;
        EXPECT_GE(fit.pointSize, kSmallestPrintedPointSize) << where;
        EXPECT_LE(fit.pointSize, kPrintedPointSize) << where;
        if (c.fullSize) {
            EXPECT_DOUBLE_EQ(fit.pointSize, kPrintedPointSize) << where;
        }
        const double room = fit.page.paintRect(QPageLayout::Point).width();
        EXPECT_LE(printedWidth(lines, fit.pointSize), room) << where << " is cut";
        // No smaller than it must be: a tenth of a point more would not fit.
        if (!c.fullSize) {
            EXPECT_GT(printedWidth(lines, fit.pointSize + 0.1), room) << where << " is smaller than needed";
        }
    }
}

TEST(PrintedText, ALineTooWideEvenTurnedKeepsTheReadableSize) {
    const PrintedTextLayout fit = fitTextToPaper(linesOf(400), QPageSize(QPageSize::A4));
    EXPECT_EQ(fit.page.orientation(), QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(fit.pointSize, kSmallestPrintedPointSize);
}

TEST(PrintedText, ThePdfTakesAsManyPagesAsTheLinesNeed) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    const QByteArray pdf = textAsPdf(text, QStringLiteral("LONG.TXT"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // Well over one page of 9 pt lines on A4, far under ten.
    const qsizetype pages = pdf.count("/Type /Page") - pdf.count("/Type /Pages");
    EXPECT_GE(pages, 2);
    EXPECT_LT(pages, 10);
    EXPECT_TRUE(textAsPdf(QString(), QStringLiteral("EMPTY.TXT")).startsWith("%PDF-"));
}

} // namespace
