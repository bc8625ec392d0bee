// The program's own text viewer: what it shows, that it waits until it is
// closed, and what its buttons write or start.
#include "fixed_pitch.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_viewer.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Each test gets its own temporary folder for the files that are read and written, and scripted
// dialogs that record messages instead of showing them.
class TextViewerTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
};

TEST_F(TextViewerTest, TheFileIsReadAsWindows1252WithItsLineEnds) {
    // The literal is split after \xDF so that the following e is not read as part of the hex
    // escape; the CRLF line ends must come back as plain newlines.
    folder.write("PRNTFILE.TXT", "Gr\xFC\xDF"
                                 "e   12,50\r\n\x80 3\r\n");
    auto text = TextViewer::readFile(folder.file("PRNTFILE.TXT"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromUtf8("Grüße   12,50\n€ 3\n"));
    // A missing file gives no value, not empty text.
    EXPECT_FALSE(TextViewer::readFile(folder.file("MISSING.TXT")).has_value());
}

TEST_F(TextViewerTest, TheViewerIsReadOnlyFixedPitchAndWaitsUntilItIsClosed) {
    folder.write("MVQCATLOG.TXT", "one\r\ntwo\r\n");
    QtProcessRunner runner(dialogs);
    bool shownWhileWaiting = false;
    // showInViewer does not return while the viewer is open, so the checks run from a zero-delay
    // timer that fires while the viewer is the active modal widget; clicking Close at the end is
    // what lets showInViewer return.
    QTimer::singleShot(0, [&] {
        auto *viewer = qobject_cast<TextViewer *>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        shownWhileWaiting = viewer->isVisible();
        EXPECT_TRUE(viewer->isModal());
        EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
        auto *text = viewer->findChild<QPlainTextEdit *>("txtViewer");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        // Every character must be drawn at the same width, so that the file's columns line up on
        // screen.
        EXPECT_TRUE(test::drawsEveryColumnCharacterEqually(text->font()));
        EXPECT_EQ(text->toPlainText(), QStringLiteral("one\ntwo\n"));
        const std::pair<const char *, QString> buttons[] = {
            {"cmdPrint", QString::fromUtf8("Print…")},
            {"cmdSaveAsPdf", QString::fromUtf8("Save as PDF…")},
            {"cmdOpenInEditor", QStringLiteral("Open in text editor")}};
        for (const auto &[name, caption] : buttons) {
            auto *button = viewer->findChild<QPushButton *>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), caption);
        }
        viewer->findChild<QPushButton *>("cmdClose")->click();
    });
    EXPECT_TRUE(runner.showInViewer(folder.file("MVQCATLOG.TXT")));
    // The flag is set only by the timer, so it stays false if showInViewer returned before the
    // viewer was ever shown.
    EXPECT_TRUE(shownWhileWaiting) << "showInViewer returned only after the viewer was closed";
    // A missing file makes showInViewer return false, and neither call leaves a message with the
    // dialogs.
    EXPECT_FALSE(runner.showInViewer(folder.file("MISSING.TXT")));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TextViewerTest, SaveAsPdfWritesAPdfOrSaysWhyNot) {
    TextViewer viewer(folder.file("PRNTFILE.TXT"), QStringLiteral("Shopping list\n"), dialogs);
    const QString pdf = QString::fromStdString(folder.file("list.pdf"));
    ASSERT_TRUE(viewer.saveAsPdf(pdf));
    EXPECT_EQ(folder.read("list.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(dialogs.messages.empty());

    // A path inside a folder that does not exist cannot be written: saveAsPdf returns false and
    // shows exactly one message naming the full path.
    const std::string unwritable = folder.file("no such folder/list.pdf");
    EXPECT_FALSE(viewer.saveAsPdf(QString::fromStdString(unwritable)));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Failed to save the file " + unwritable);
}

// "Print..." lays the page out as "Save as PDF..." does: the same font
// size and margins, word for word where poppler reads them (a printer at the
// screen's resolution printed the widest shopping list at 7.5 instead of
// 7.2 points, 10 mm from the right edge instead of 15).
TEST_F(TextViewerTest, PrintComesOutAsTheSavedPdf) {
    // A line of 117 W is too wide to print at full size on upright A4, so both files are laid out
    // at a reduced font size, where a difference between printing and saving would show.
    const QString text = QStringLiteral("Shopping list for Morvantique\n") + QString(117, QLatin1Char('W')) +
                         QStringLiteral("\nTotal   1234.50\n");
    TextViewer viewer(folder.file("PRNTFILE.TXT"), text, dialogs);
    // The printer comes from TextViewer::newPrinter and is only sent to a PDF file on A4 here, so
    // the comparison covers the settings that function chooses.
    const auto printer = TextViewer::newPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(folder.file("printed.pdf")));
    printer->setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(viewer.printOn(*printer));
    ASSERT_TRUE(viewer.saveAsPdf(QString::fromStdString(folder.file("saved.pdf"))));
    for (const char *pdf : {"printed.pdf", "saved.pdf"})
        EXPECT_EQ(folder.read(pdf).rfind("%PDF-", 0), 0u) << pdf;
    // Their words are read back by poppler, a tool of the Linux desktop.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not at hand: the words are not compared";
    // The -bbox option writes each word with its box; keeping the trimmed word lines makes the two
    // files agree on both text and placement.
    auto words = [this](const char *pdf) {
        QProcess poppler;
        poppler.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QString::fromStdString(folder.file(pdf)), QStringLiteral("-")});
        EXPECT_TRUE(poppler.waitForFinished()) << "pdftotext (poppler-utils)";
        QStringList found;
        for (const QString &line :
             QString::fromUtf8(poppler.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("<word")))
                found << line.trimmed();
        return found;
    };
    const QStringList printed = words("printed.pdf");
    // Seven words: four in "Shopping list for Morvantique", one for the run of W, and "Total" and
    // "1234.50".
    EXPECT_EQ(printed.size(), 7);
    EXPECT_EQ(printed, words("saved.pdf"));
}

TEST_F(TextViewerTest, AnEditorThatCannotStartIsNamedInTheMessage) {
    const std::string file = folder.file("PRNTFILE.TXT");
    TextViewer viewer(file, QString(), dialogs);
    // A command at a path that cannot exist fails to start, so the one Critical message must name
    // the command followed by the file.
    viewer.setEditorCommand(QStringLiteral("/nonexistent/text-editor"));
    viewer.openInTextEditor();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Failed to execute /nonexistent/text-editor " + file);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

} // namespace
