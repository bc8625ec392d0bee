#pragma once
// The program's own plain text viewer: shows a Windows-1252 text file
// maximised and read-only in a fixed-pitch font, and waits until the user
// closes it. The file can be printed, saved as PDF or handed to the
// desktop's text editor.
#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace mvq {

class Dialogs;

class TextViewer : public QDialog {
    Q_OBJECT
public:
    // filePath: a path of the file system (UTF-8); text: the file's lines.
    TextViewer(const std::string &filePath, const QString &text, Dialogs &dialogs, QWidget *parent = nullptr);

    // The file decoded from Windows-1252, or nothing when it cannot be read.
    static std::optional<QString> readFile(const std::string &filePath);

    // Writes the text as a PDF to path; false (and a message) on failure.
    bool saveAsPdf(const QString &path);
    // The printer "Print..." offers in the print dialog: the PDF's fine
    // resolution, so that the page comes out as the PDF's does (at the
    // screen's resolution the font would take whole pixels of 1/96 inch).
    static std::unique_ptr<QPrinter> newPrinter();
    // Prints the text on the printer's paper, as "Save as PDF..." lays it out.
    bool printOn(QPrinter &printer);
    // Hands the file to the desktop's handler for text files; a failure
    // names the command that was run.
    void openInTextEditor();
    // A program to open the file with in place of the desktop's text editor.
    void setEditorCommand(const QString &program) { editorCommand_ = program; }

private:
    void printText();
    void chooseAndSavePdf();

    std::string filePath_;
    Dialogs &dialogs_;
    QString editorCommand_; // empty: the desktop's editor
    QPlainTextEdit *txtViewer_;
};

} // namespace mvq
