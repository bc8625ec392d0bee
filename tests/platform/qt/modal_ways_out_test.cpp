// The boxes the program waits on (message boxes, input boxes, the text
// viewer), left by their cancelling button, Escape and the close the window
// manager asks for: each way ends the wait with the answer that button
// gives, and the box can be asked again.
#include "platform/qt/qt_platform.h"
#include "scripted_platform.h"
#include "temp_folder.h"
#include "window_manager_close.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace mvq;
using namespace mvq::test;

namespace {

enum class Way { Button, Escape, WindowClose };

// Leaves the box that opens next by the given way; buttonText names its
// cancelling button.
void leaveNextBox(Way way, const QString &buttonText) {
    QTimer::singleShot(0, [way, buttonText] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr) << "no box waits";
        switch (way) {
        case Way::Button: {
            QAbstractButton *button = nullptr;
            for (auto *b : box->findChildren<QAbstractButton *>())
                if (b->text().remove(QLatin1Char('&')) == buttonText)
                    button = b;
            ASSERT_NE(button, nullptr) << buttonText.toStdString();
            button->click();
            break;
        }
        case Way::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Way::WindowClose:
            windowManagerClose(box);
            break;
        }
    });
}

TEST(ModalWaysOut, EveryWayOutOfABoxIsItsCancellingAnswer) {
    TempFolder folder;
    folder.write("PRNTFILE.TXT", "Shopping list\r\n");
    ScriptedDialogs viewerMessages;
    QtDialogs dialogs;
    QtProcessRunner viewer(viewerMessages);
    for (int round = 0; round < 2; ++round)
        for (Way way : {Way::Button, Way::Escape, Way::WindowClose}) {
            SCOPED_TRACE(static_cast<int>(way));
            leaveNextBox(way, QStringLiteral("No"));
            EXPECT_EQ(dialogs.messageBox("Add it?", MessageIcon::Warning, MessageButtons::YesNo, {}),
                      MessageAnswer::No);
            leaveNextBox(way, QStringLiteral("Cancel"));
            EXPECT_EQ(dialogs.messageBox("Go on?", MessageIcon::Warning, MessageButtons::OkCancel, {}),
                      MessageAnswer::Cancel);
            leaveNextBox(way, QStringLiteral("OK"));
            EXPECT_EQ(dialogs.messageBox("Done.", MessageIcon::Information, MessageButtons::Ok, {}),
                      MessageAnswer::Ok);
            leaveNextBox(way, QStringLiteral("Cancel"));
            EXPECT_FALSE(dialogs.inputBoxProposing("Quantity", {}, "2").has_value());
            leaveNextBox(way, QStringLiteral("Close"));
            EXPECT_TRUE(viewer.showInViewer(folder.file("PRNTFILE.TXT")));
            leaveAfterRequests();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    EXPECT_TRUE(viewerMessages.messages.empty());
}

} // namespace
