// Every panel left through the window manager's close (and Escape, where it
// is bound) goes back to the panel that opened it, as its Return does: the
// run goes on and the shopping list stays whole.
#include "../../browse/panels/browse_panel_fixture.h"
#include "app/panels/selection_panel.h"
#include "orders/panels/order_controller.h"
#include "orders/shopping_list.h"
#include "window_manager_close.h"

#include <QDialog>
#include <QPointer>

#include <functional>

using namespace mvq;
using namespace mvq::test;

namespace {

class WindowClose : public BrowsePanelTest {
public:
    WindowClose() {
        std::filesystem::create_directory(folder.file("orders"));
        folder.write("orders/MORVANTIQUE0001.VUZ",
                     "CartDate=01-01-2008\r\nCartTime=09:00\r\nTotalSumme=7,10\r\n");
        state.settings.MyOrderFolder = folder.file("orders");
        state.user.InternalGermany = true;
        writePicture("MVP4", 200, 300);
    }
    // The selection panel with one line in the shopping list.
    void openWithOneLine() {
        // No list left from the case before: each starts as a fresh run.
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
    static void clickIn(QWidget *window, const char *buttonName) {
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(buttonName));
        ASSERT_NE(button, nullptr) << buttonName;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The panel's window, whether it is a window of its own or a dialog
    // owned by the selection panel.
    QWidget *shown(const char *objectName) const {
        if (QWidget *window = topLevel(objectName))
            return window;
        auto *child = panel->findChild<QWidget *>(QString::fromLatin1(objectName));
        return child && child->isVisible() ? child : nullptr;
    }
};

struct PanelCase {
    const char *panel;
    const char *opener;
    bool escapeBound;
    std::function<void(WindowClose &)> open;
};

const std::vector<PanelCase> &panelCases() {
    static const std::vector<PanelCase> cases = {
        {"ShoppingListPanel", "SelectionPanel", true, [](WindowClose &t) { t.click("cmdViewList"); }},
        {"HistoryPanel", "SelectionPanel", true, [](WindowClose &t) { t.click("cmdHistory"); }},
        {"HelpTextPanel", "SelectionPanel", true, [](WindowClose &t) { t.action("mnuHelp")->trigger(); }},
        {"ContentsPanel", "SelectionPanel", true,
         [](WindowClose &t) {
             t.clickEntry("lstCom", "Brahms Johannes");
             t.clickWidget(t.widget<QPlainTextEdit>("txtSelection")->viewport());
         }},
        {"PicturePanel", "SelectionPanel", true,
         [](WindowClose &t) {
             t.clickEntry("lstCom", "Debussy Claude");
             t.clickRow("shoTit", 3);
             t.clickWidget(t.widget<QLabel>("Image1"));
         }},
        {"ColourSelectionPanel", "SelectionPanel", true,
         [](WindowClose &t) { t.action("mnuPanelColor")->trigger(); }},
        {"FontOptionsPanel", "SelectionPanel", true, [](WindowClose &t) { t.action("mnuFont")->trigger(); }},
        {"UserInformationPanel", "SelectionPanel", false, [](WindowClose &t) { t.userPanel(); }},
        {"PaymentInformationPanel", "UserInformationPanel", true,
         [](WindowClose &t) { WindowClose::clickIn(t.userPanel(), "cmdPaymentInfo"); }},
        {"PostageRulesPanel", "UserInformationPanel", true,
         [](WindowClose &t) { WindowClose::clickIn(t.userPanel(), "cmdViewPostage"); }},
    };
    return cases;
}

TEST_F(WindowClose, EveryPanelGoesBackToItsOpenerAndTheListStays) {
    for (const auto &c : panelCases()) {
        for (const char *way : {"window manager", "Escape"}) {
            if (std::string(way) == "Escape" && !c.escapeBound)
                continue;
            SCOPED_TRACE(std::string(c.panel) + " by " + way);
            openWithOneLine();
            c.open(*this);
            QPointer<QWidget> closing = shown(c.panel);
            ASSERT_FALSE(closing.isNull()) << "not opened";
            if (std::string(c.opener) != "SelectionPanel") {
                EXPECT_EQ(topLevel(c.opener), nullptr) << "the opener hides";
            }

            if (std::string(way) == "Escape")
                QTest::keyClick(closing, Qt::Key_Escape);
            else
                windowManagerClose(closing);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            EXPECT_TRUE(closing.isNull() || !closing->isVisible()) << "the panel went";
            QWidget *opener = std::string(c.opener) == "SelectionPanel" ? panel.get() : topLevel(c.opener);
            ASSERT_NE(opener, nullptr) << "the opener is back";
            EXPECT_TRUE(opener->isVisible());
            EXPECT_TRUE(opener->isEnabled());
            EXPECT_TRUE(doubles.programEnd.calls.empty());
            EXPECT_EQ(state.shoppingList.shoppingListLineCount, 1);
            EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->size(), 1u);
            EXPECT_EQ(widget<QLabel>("lblNumberOfItems")->text(), QStringLiteral("1"));
        }
    }
}

// The selection panel's own close is its exit command: refused while the
// list holds lines, whatever the window manager asks.
TEST_F(WindowClose, TheSelectionPanelsCloseIsItsExitCommand) {
    openWithOneLine();
    EXPECT_FALSE(windowManagerClose(panel.get()));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(doubles.programEnd.calls.empty());
    ASSERT_FALSE(doubles.dialogs.messages.empty());
    EXPECT_EQ(
        doubles.dialogs.messages.back().text.rfind("You made a shopping list but did not export it.", 0), 0u);
}

} // namespace
