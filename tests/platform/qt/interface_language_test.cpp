// In German mode Qt's standard buttons and the viewer's own buttons and the
// name of its text area speak German; back in English they speak English
// again.
#include "platform/qt/interface_language.h"
#include "platform/qt/text_viewer.h"
#include "scripted_platform.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mvq {
namespace {

// Finds a button by its object name and returns its caption; a button that is not found gives
// "(missing)", so the comparison fails and prints that value instead of following a null pointer.
QString buttonText(QWidget &window, const char *name) {
    auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
    return button ? button->text() : QStringLiteral("(missing)");
}

TEST(InterfaceLanguage, QtsButtonsAndTheViewersFollowTheLanguage) {
    test::ScriptedDialogs dialogs;
    // One case per language: the captions expected on the message box's Yes and No, on the
    // viewer's three buttons, and the accessible name of its text area, written as UTF-8 with
    // escapes for the ellipsis and the umlaut.
    struct Expected {
        Language language;
        const char *yes, *no, *print, *pdf, *editor, *textName;
    } cases[] = {
        {Language::German, "&Ja", "&Nein", "Drucken\u2026", "Als PDF speichern\u2026",
         "Im Texteditor \u00F6ffnen", "Text von PRNTFILE.TXT"},
        {Language::English, "&Yes", "&No", "Print\u2026", "Save as PDF\u2026", "Open in text editor",
         "Text of PRNTFILE.TXT"},
    };
    // A single InterfaceLanguage is switched to German and then back to English, so the second
    // case checks that applying English undoes German.
    InterfaceLanguage language;
    for (const auto &c : cases) {
        language.apply(c.language);
        // Qt's German catalogue must count as loaded exactly while German is applied; the streamed
        // text says where that catalogue is expected to come from.
        EXPECT_EQ(language.qtGermanLoaded(), c.language == Language::German)
            << "qtbase_de.qm from qt6-translations-l10n";

        // The box is built anew after each apply, so its standard buttons take their captions from
        // the language just set.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));

        // The viewer is also built after apply; the name of its text area takes PRNTFILE.TXT from
        // the path.
        TextViewer viewer("/tmp/PRNTFILE.TXT", QStringLiteral("text"), dialogs);
        EXPECT_EQ(buttonText(viewer, "cmdPrint"), QString::fromUtf8(c.print));
        EXPECT_EQ(buttonText(viewer, "cmdSaveAsPdf"), QString::fromUtf8(c.pdf));
        EXPECT_EQ(buttonText(viewer, "cmdOpenInEditor"), QString::fromUtf8(c.editor));
        EXPECT_EQ(viewer.findChild<QPlainTextEdit *>("txtViewer")->accessibleName(),
                  QString::fromUtf8(c.textName));
        // Close's German caption is not fixed here: it only has to differ from both English forms,
        // with and without the ampersand, exactly when German is applied, and the caption is
        // printed if it does not.
        EXPECT_EQ(buttonText(viewer, "cmdClose") != QStringLiteral("&Close") &&
                      buttonText(viewer, "cmdClose") != QStringLiteral("Close"),
                  c.language == Language::German)
            << buttonText(viewer, "cmdClose").toStdString();
    }
}

} // namespace
} // namespace mvq
