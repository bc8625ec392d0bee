/*
 * Shows given text in a modal, maximised, read-only box in a fixed-pitch font, with buttons to
 * print it, save it as PDF or open its file in an editor. Printing and PDF both take the text from
 * the box, not from the file, while the editor is given the file path. Every failure is reported
 * through the Dialogs passed to the constructor; only a reference to it is kept, so it must
 * outlive the viewer.
 */
#include "platform/qt/text_viewer.h"

#include "platform/dialogs.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/desktop_handoff.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/printed_text.h"
#include "platform/qt/qstring_convert.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace mvq {

TextViewer::TextViewer(const std::string &filePath, const QString &text, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Window), filePath_(filePath), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TextViewer"));
    setModal(true);
    setWindowTitle(QFileInfo(QString::fromStdString(filePath)).fileName() +
                   QStringLiteral(" - Morvantique Offline Catalogue"));

    txtViewer_ = new QPlainTextEdit(this);
    txtViewer_->setObjectName(QStringLiteral("txtViewer"));
    txtViewer_->setReadOnly(true);
    txtViewer_->setAccessibleName(
        tr("Text of %1").arg(QFileInfo(QString::fromStdString(filePath)).fileName()));
    txtViewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtViewer_->setFont(designFixedFont());
    txtViewer_->setPlainText(text);

    auto *buttons = new QDialogButtonBox(this);
    auto *print = buttons->addButton(tr("Print\u2026"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto *pdf = buttons->addButton(tr("Save as PDF\u2026"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("cmdSaveAsPdf"));
    auto *editor = buttons->addButton(tr("Open in text editor"), QDialogButtonBox::ActionRole);
    editor->setObjectName(QStringLiteral("cmdOpenInEditor"));
    auto *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(print, &QPushButton::clicked, this, &TextViewer::printText);
    connect(pdf, &QPushButton::clicked, this, &TextViewer::chooseAndSavePdf);
    connect(editor, &QPushButton::clicked, this, &TextViewer::openInTextEditor);
    // Close has the reject role, so its click comes through rejected and ends the dialog as Escape
    // does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtViewer_);
    layout->addWidget(buttons);
    setWindowState(Qt::WindowMaximized);
    setWaysOut(this, close);
}

std::optional<QString> TextViewer::readFile(const std::string &filePath) {
    return readViewerText(filePath);
}

std::unique_ptr<QPrinter> TextViewer::newPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// The document name is set here as well as in printText, since printOn is public and may be given
// a printer that printText never prepared.
bool TextViewer::printOn(QPrinter &printer) {
    printer.setDocName(QFileInfo(QString::fromStdString(filePath_)).fileName());
    // The paper chosen in the dialog; the page is turned only when the
    // widest line does not fit upright at a readable size.
    return paintText(txtViewer_->toPlainText(), printer, printer.pageLayout().pageSize());
}

// Only an accepted print dialog prints; a cancel reports nothing, and a failure names the document
// in its message.
void TextViewer::printText() {
    const auto printer = newPrinter();
    printer->setDocName(QFileInfo(QString::fromStdString(filePath_)).fileName());
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() == QDialog::Accepted && !printOn(*printer))
        dialogs_.critical("Failed to print " + fromQString(printer->docName()));
}

void TextViewer::chooseAndSavePdf() {
    QFileInfo info(QString::fromStdString(filePath_));
    // For /data/list.txt the suggestion is /data/list.pdf; completeBaseName keeps inner dots, so
    // a.b.txt gives a.b.pdf.
    QString suggestion = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save as PDF"), suggestion, QStringLiteral("PDF (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        saveAsPdf(path);
}

bool TextViewer::saveAsPdf(const QString &path) {
    // Written beside the target and renamed over it: a failed write leaves
    // an older file of that name as it was.
    QSaveFile file(path);
    bool written = false;
    const QByteArray pdf =
        textAsPdf(txtViewer_->toPlainText(), QFileInfo(QString::fromStdString(filePath_)).fileName());
    // An empty PDF counts as a failure, and so do a short write and a failed commit; a QSaveFile
    // left uncommitted discards its temporary file when destroyed.
    if (!pdf.isEmpty() && file.open(QIODevice::WriteOnly))
        written = file.write(pdf) == pdf.size() && file.commit();
    if (!written)
        dialogs_.critical("Failed to save the file " + fromQString(path));
    return written;
}

void TextViewer::openInTextEditor() {
    const QString file = QString::fromStdString(filePath_);
    std::string command;
    bool started = false;
    // Without a command of its own, the desktop handoff picks the program and fills command with
    // what it tried, for the message below.
    if (editorCommand_.isEmpty()) {
        started = openInDesktopEditor(filePath_, command);
    } else {
        // command serves only the message; the program is started directly with the path as one
        // argument, so spaces in the path do not split it.
        command = (editorCommand_ + QLatin1Char(' ') + file).toStdString();
        started = QProcess::startDetached(editorCommand_, {file});
    }
    if (!started)
        dialogs_.critical("Failed to execute " + fromQString(QString::fromStdString(command)));
}

} // namespace mvq
