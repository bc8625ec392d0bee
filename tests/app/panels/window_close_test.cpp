// Every panel the program opens, left every way a customer leaves it: its own
// Return (or Cancel) button, Escape, and the close the window manager asks
// for (close box, Alt+F4, wmctrl -c). Each way ends as the panel's Return
// does: the panel that opened it comes back usable, the shopping list stays
// whole, and the same panel opens again afterwards, as often as asked. The
// selection panel's ways out are its Exit (the start panel's, its Cancel, are
// in start_and_exit_test.cpp).
#include "app/panels/selection_panel.h"
#include "browse_panel_fixture.h"
#include "filled_user.h"
#include "orders/shopping_list.h"
#include "platform/working_folder_files.h"
#include "run/run_values.h"
#include "run/user_profile.h"
#include "window_manager_close.h"

#include <QDialog>
#include <QPointer>

#include <functional>

using namespace mvq;
using namespace mvq::test;

namespace {

enum class Way { Button, Escape, WindowClose };

const char *nameOf(Way way) {
    switch (way) {
    case Way::Button:
        return "its button";
    case Way::Escape:
        return "Escape";
    case Way::WindowClose:
        return "the window's close";
    }
    return "";
}

class WaysOut : public BrowsePanelTest {
public:
    WaysOut() {
        std::filesystem::create_directory(folder.file("orders"));
        folder.write("orders/MORVANTIQUE0001.VUZ",
                     "CartDate=01-01-2008\r\nCartTime=09:00\r\nTotalSumme=7,10\r\n");
        state.settings.MyOrderFolder = folder.file("orders");
        EXPECT_TRUE(
            saveUserProfile(folder.file(kUserFileName), filledIndividual(), doubles.secrets, state.user));
        writePicture("MVP4", 200, 300);
    }
    // The selection panel of a fresh run with one line in the shopping list.
    void openWithOneLine() {
        std::filesystem::remove(folder.file(kWorkFileName));
        openPanel();
        clickEntry("lstCom", "Bach Johann");
        clickRow("shoTit", rowOf(list("shoTit"), "Partita"));
        click("cmdAddToList");
        ASSERT_EQ(state.shoppingList.shoppingListLineCount, 1);
    }
    QWidget *userPanel() {
        action("mnuUser")->trigger();
        return topLevel("UserInformationPanel");
    }
    static void clickIn(QWidget *window, const char *name) {
        auto *target = window->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        if (auto *view = qobject_cast<QAbstractScrollArea *>(target))
            target = view->viewport();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    }
    // The panel's window, whether a window of its own or a dialog owned by
    // the selection panel.
    QWidget *shown(const char *objectName) const {
        if (QWidget *window = topLevel(objectName))
            return window;
        auto *child = panel->findChild<QWidget *>(QString::fromLatin1(objectName));
        return child && child->isVisible() ? child : nullptr;
    }
    void leave(QWidget *window, Way way, const char *button) {
        switch (way) {
        case Way::Button:
            clickIn(window, button);
            break;
        case Way::Escape:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case Way::WindowClose:
            windowManagerClose(window);
            break;
        }
        leaveAfterRequests();
    }
};

struct PanelCase {
    const char *panel;
    const char *opener;
    const char *button; // its Return, or what a click leaves it by
    std::function<void(WaysOut &)> open;
};

const std::vector<PanelCase> &panelCases() {
    static const std::vector<PanelCase> cases = {
        {"ShoppingListPanel", "SelectionPanel", "cmdReturn", [](WaysOut &t) { t.click("cmdViewList"); }},
        {"HistoryPanel", "SelectionPanel", "cmdReturn", [](WaysOut &t) { t.click("cmdHistory"); }},
        {"OrderCodePanel", "SelectionPanel", "cmdReturn", [](WaysOut &t) { t.click("cmdAddByCode"); }},
        {"HelpTextPanel", "SelectionPanel", "cmdReturn", [](WaysOut &t) { t.action("mnuHelp")->trigger(); }},
        {"ContentsPanel", "SelectionPanel", "txtBigContents",
         [](WaysOut &t) {
             t.clickEntry("lstCom", "Brahms Johannes");
             t.clickWidget(t.widget<QPlainTextEdit>("txtSelection")->viewport());
         }},
        {"PicturePanel", "SelectionPanel", "imaLargePicture",
         [](WaysOut &t) {
             t.clickEntry("lstCom", "Debussy Claude");
             t.clickRow("shoTit", 3);
             t.clickWidget(t.widget<QLabel>("Image1"));
         }},
        {"ColourSelectionPanel", "SelectionPanel", "cmdColorGoBack",
         [](WaysOut &t) { t.action("mnuPanelColor")->trigger(); }},
        {"FontOptionsPanel", "SelectionPanel", "cmdFontReturn",
         [](WaysOut &t) { t.action("mnuFont")->trigger(); }},
        {"UserInformationPanel", "SelectionPanel", "cmdReturnUser", [](WaysOut &t) { t.userPanel(); }},
        {"PaymentInformationPanel", "UserInformationPanel", "cmdClose",
         [](WaysOut &t) { WaysOut::clickIn(t.userPanel(), "cmdPaymentInfo"); }},
        {"PostageRulesPanel", "UserInformationPanel", "cmdPostageReturn",
         [](WaysOut &t) { WaysOut::clickIn(t.userPanel(), "cmdViewPostage"); }},
    };
    return cases;
}

// Each panel is opened from one selection panel and left by each way in
// turn, then opened once more: four openings of the same panel in a run.
TEST_F(WaysOut, EveryPanelGoesBackToItsOpenerAndOpensAgain) {
    for (const auto &c : panelCases()) {
        SCOPED_TRACE(c.panel);
        openWithOneLine();
        for (Way way : {Way::Button, Way::Escape, Way::WindowClose}) {
            SCOPED_TRACE(nameOf(way));
            c.open(*this);
            QPointer<QWidget> leaving = shown(c.panel);
            ASSERT_FALSE(leaving.isNull()) << "not opened";
            const bool fromSelection = std::string(c.opener) == "SelectionPanel";
            if (!fromSelection) {
                EXPECT_EQ(topLevel(c.opener), nullptr) << "the opener hides";
            }

            leave(leaving, way, c.button);

            EXPECT_TRUE(leaving.isNull() || !leaving->isVisible()) << "the panel went";
            QWidget *opener = fromSelection ? panel.get() : topLevel(c.opener);
            ASSERT_NE(opener, nullptr) << "the opener is back";
            EXPECT_TRUE(opener->isVisible());
            EXPECT_TRUE(opener->isEnabled());
            EXPECT_TRUE(doubles.programEnd.calls.empty());
            EXPECT_EQ(state.shoppingList.shoppingListLineCount, 1);
            EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->size(), 1u);
            EXPECT_EQ(widget<QLabel>("lblNumberOfItems")->text(), QStringLiteral("1"));
            // Back from the user information panel to the selection panel.
            if (!fromSelection)
                leave(opener, Way::Button, "cmdReturnUser");
            ASSERT_TRUE(panel->isVisible());
        }
        c.open(*this);
        EXPECT_NE(shown(c.panel), nullptr) << "opened once more";
        while (QWidget *open = shown(c.panel))
            leave(open, Way::WindowClose, nullptr);
        if (QWidget *user = topLevel("UserInformationPanel"))
            leave(user, Way::WindowClose, nullptr);
        ASSERT_TRUE(panel->isVisible());
    }
}

// The user information panel's Escape and close are its Return: what was
// typed is checked and saved, and a refusal keeps the panel and the text.
TEST_F(WaysOut, TheUserInformationPanelSavesOrRefusesAsItsReturnDoes) {
    openWithOneLine();
    for (Way way : {Way::Button, Way::Escape, Way::WindowClose}) {
        SCOPED_TRACE(nameOf(way));
        doubles.dialogs.messages.clear();
        QWidget *user = userPanel();
        ASSERT_NE(user, nullptr);
        auto *phone = user->findChild<QLineEdit *>("txtTelephone");
        const QString number = QStringLiteral("0761 55%1").arg(static_cast<int>(way));
        phone->setText(number);
        auto *lastName = user->findChild<QLineEdit *>("txtLastName");
        lastName->clear();

        leave(user, way, "cmdReturnUser");
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u) << "refused: no name";
        EXPECT_TRUE(user->isVisible());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(phone->text(), number);

        lastName->setText(QStringLiteral("Beispiel"));
        leave(user, way, "cmdReturnUser");
        EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(topLevel("UserInformationPanel"), nullptr);
        UserProfile saved;
        ASSERT_TRUE(loadUserProfile(folder.file(kUserFileName), doubles.secrets, saved));
        EXPECT_EQ(saved.AddrTel, number.toStdString());
    }
}

// The selection panel's close is its exit command, refused while the list
// holds a line; Escape stays with its controls.
TEST_F(WaysOut, TheSelectionPanelsWaysOutAreItsExitCommand) {
    openWithOneLine();
    for (Way way : {Way::Button, Way::Escape, Way::WindowClose}) {
        SCOPED_TRACE(nameOf(way));
        doubles.dialogs.messages.clear();
        leave(panel.get(), way, "cmdExit");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(doubles.programEnd.calls.empty());
        if (way == Way::Escape) {
            EXPECT_TRUE(doubles.dialogs.messages.empty());
            continue;
        }
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(
            doubles.dialogs.messages[0].text.rfind("You made a shopping list but did not export it.", 0), 0u);
    }
}

} // namespace
