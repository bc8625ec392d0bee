// Every panel can be used by keyboard alone and is announced by a screen
// reader: the tab order visits every control in reading order, every
// control has an accessible name, no two controls of a panel share an access
// key.
#include "every_panel.h"
#include "orders/panels/shopping_controller.h"
#include "platform/qt/keyboard_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWhatsThis>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace mvq;

namespace {

QString accessibleName(QWidget *w) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

std::string nameOf(const QWidget *w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

// The letter after a single "&", lower case; nothing without one.
QChar accessKey(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

bool visibleControl(QWidget *panel, QWidget *w) {
    return w->isVisibleTo(panel) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() &&
           !w->focusProxy();
}

// Controls in the order Tab reaches them from the first one.
std::vector<QWidget *> tabWalk(QWidget *panel) {
    std::vector<QWidget *> order;
    QWidget *first = nullptr;
    for (QWidget *w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain())
        if (visibleControl(panel, w)) {
            first = w;
            break;
        }
    for (QWidget *w = first; w; w = w->nextInFocusChain()) {
        if (w == first && !order.empty())
            break;
        if (visibleControl(panel, w))
            order.push_back(w);
        if (order.size() > 500)
            break;
    }
    return order;
}

} // namespace

namespace {

// Qt's complaints about a tab order set across windows (a panel's combo box
// popup is a window of its own), collected while a test runs.
std::vector<std::string> tabOrderWarnings;
void collectTabOrderWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QWidget::setTabOrder")))
        tabOrderWarnings.push_back(message.toStdString());
}

} // namespace

TEST(KeyboardAccess, EveryPanelCanBeWalkedWithTabAndEveryControlIsNamed) {
    tabOrderWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectTabOrderWarnings);
    for (const char *language : {"English", "Deutsch"}) {
        for (const auto &entry : test::everyPanel()) {
            test::PanelWorld world(language);
            std::unique_ptr<QWidget> panel = entry.open(world);
            panel->show();
            const std::string where = std::string(entry.name) + " (" + language + ")";

            std::set<QWidget *> reached;
            for (QWidget *w : tabWalk(panel.get()))
                reached.insert(w);
            std::map<QChar, std::string> keys;
            for (QWidget *w : panel->findChildren<QWidget *>()) {
                if (!visibleControl(panel.get(), w))
                    continue;
                EXPECT_TRUE(reached.count(w)) << where << ": Tab never reaches " << nameOf(w);
                EXPECT_FALSE(accessibleName(w).isEmpty()) << where << ": no accessible name for " << nameOf(w)
                                                          << " [" << w->accessibleName().toStdString() << "]";
            }
            // Access keys of one window, menus apart (they have their own).
            for (QWidget *w : panel->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(panel.get()))
                    continue;
                QString caption;
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    caption = b->text();
                else if (auto *l = qobject_cast<QLabel *>(w))
                    caption = l->buddy() ? l->text() : QString();
                else if (auto *g = qobject_cast<QGroupBox *>(w))
                    caption = g->isCheckable() ? g->title() : QString();
                const QChar key = accessKey(caption);
                if (key.isNull())
                    continue;
                auto [it, fresh] = keys.emplace(key, nameOf(w));
                EXPECT_TRUE(fresh) << where << ": " << nameOf(w) << " and " << it->second
                                   << " share the access key " << QString(key).toStdString();
            }
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(tabOrderWarnings.empty())
        << tabOrderWarnings.size()
        << " warnings, the first: " << (tabOrderWarnings.empty() ? "" : tabOrderWarnings.front());
}

// A small panel laid out like the real ones: controls made in any order at
// fixed places, labels before and above their controls.
struct SketchPanel {
    QWidget panel;
    QLabel *nameLabel = new QLabel(QStringLiteral("&Name:"), &panel);
    QLineEdit *name = new QLineEdit(&panel);
    QLabel *listLabel = new QLabel(QStringLiteral("Composer/etc. name"), &panel);
    QListWidget *list = new QListWidget(&panel);
    QLineEdit *hinted = new QLineEdit(&panel);
    QPushButton *ok = new QPushButton(QStringLiteral("OK"), &panel);
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancel"), &panel);
    int okClicks = 0;
    int cancelClicks = 0;

    SketchPanel() {
        // Made bottom-up, so that creation order would be the wrong order.
        ok->setGeometry(10, 200, 80, 26);
        cancel->setGeometry(100, 200, 80, 26);
        listLabel->setGeometry(10, 60, 160, 18);
        list->setGeometry(10, 80, 160, 100);
        nameLabel->setGeometry(10, 10, 50, 22);
        name->setGeometry(64, 10, 120, 22);
        hinted->setGeometry(200, 10, 60, 22);
        hinted->setToolTip(QStringLiteral("One letter: the list starts at it.\nSecond line."));
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelClicks; });
        panel.resize(280, 240);
    }
};

// The names a screen reader reads are in the panel's language, also those a
// panel sets after it was built (the sub total's label) and those of
// pictures.
TEST(KeyboardAccess, ScreenReaderNamesAreInThePanelsLanguage) {
    struct Case {
        const char *panel, *control, *english, *german;
    };
    const Case cases[] = {
        {"ShoppingListPanel", "txtSubTotal", "Sub total", "SubTotal"},
        {"PicturePanel", "imaLargePicture", "Picture of the item", "Bild des Artikels"},
        {"SelectionPanel", "Image1", "Picture of the item", "Bild des Artikels"},
    };
    for (const auto &c : cases)
        for (const char *language : {"English", "Deutsch"}) {
            SCOPED_TRACE(std::string(c.panel) + " " + language);
            test::PanelWorld world(language);
            for (const auto &entry : test::everyPanel()) {
                if (std::string(entry.name) != c.panel)
                    continue;
                std::unique_ptr<QWidget> panel = entry.open(world);
                panel->show();
                auto *control = panel->findChild<QWidget *>(QString::fromLatin1(c.control));
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(accessibleName(control).toStdString(),
                          std::string(language) == "Deutsch" ? c.german : c.english);
            }
        }
}

// Tab on each tab of the selection panel goes as the eye reads: the tab
// strip, then the controls of a frame one after another (the search box,
// its buttons and "Whole word"), then the frame's neighbours, and on to the
// entry lists below; it never zig-zags between frames.
TEST(KeyboardAccess, TabFollowsTheVisualOrderOnEveryTabOfTheSelectionPanel) {
    test::PanelWorld world("English");
    std::unique_ptr<QWidget> panel;
    for (const auto &entry : test::everyPanel())
        if (std::string(entry.name) == "SelectionPanel")
            panel = entry.open(world);
    ASSERT_NE(panel, nullptr);
    // A list with a line: its commands and the order's fields are there.
    world.state.shoppingList.shoppingListLineCount = 1;
    static_cast<SelectionPanel *>(panel.get())->shopping().setViewButton();
    panel->show();
    auto *tabs = panel->findChild<QTabWidget *>("SSTab1");
    const std::vector<std::vector<std::string>> expected = {
        {"qt_tabwidget_tabbar", "txtSearchAnywhere", "cmdSearchAnywhere", "cmdClearSearchAnywhere",
         "chkWholeWord", "chkShowFilterCat", "chkShowFilterCri", "txtOneLetter", "lstCom"},
        {"qt_tabwidget_tabbar", "cmdViewList", "cmdClearShoppingList", "txtUserOrder", "txtRemark",
         "cmdExportShoppingList", "cmdAddByCode", "txtOneLetter", "lstCom"},
    };
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(tab);
        tabs->setCurrentIndex(tab);
        std::vector<std::string> walked;
        for (QWidget *w : tabWalk(panel.get()))
            if (walked.size() < expected[static_cast<std::size_t>(tab)].size())
                walked.push_back(nameOf(w));
        EXPECT_EQ(walked, expected[static_cast<std::size_t>(tab)]);
    }
}

// Where two columns stand side by side without frames, Tab goes down the
// one, then down the other.
TEST(KeyboardAccess, TabGoesDownOneColumnBeforeTheNext) {
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"HistoryPanel", {"txtNumber", "txtHighest", "txtNext", "cmdErase", "cmdReturn"}},
        {"ShoppingListPanel", {"txtTotalWeight", "txtLines", "txtSubTotal", "txtPostage", "txtTotal"}},
    };
    for (const auto &[name, column] : cases) {
        SCOPED_TRACE(name);
        test::PanelWorld world("English");
        for (const auto &entry : test::everyPanel()) {
            if (std::string(entry.name) != name)
                continue;
            std::unique_ptr<QWidget> panel = entry.open(world);
            panel->show();
            std::vector<std::string> walked;
            for (QWidget *w : tabWalk(panel.get()))
                walked.push_back(nameOf(w));
            EXPECT_NE(std::search(walked.begin(), walked.end(), column.begin(), column.end()), walked.end())
                << ::testing::PrintToString(walked);
        }
    }
}

// A text box reached by Tab still has its text selected (so typing
// replaces it), but only once it has the focus: a screen reader hears of the
// focus first (tests/accessibility checks the order of the events).
TEST(KeyboardAccess, TabIntoATextBoxSelectsItsTextAfterTheFocus) {
    SketchPanel s;
    makeKeyboardFriendly(&s.panel);
    s.panel.show();
    s.panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.panel));
    s.hinted->setText(QStringLiteral("B"));
    s.name->setText(QStringLiteral("Bach"));
    s.hinted->setFocus(Qt::BacktabFocusReason);
    s.name->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(s.name->hasFocus());
    EXPECT_FALSE(s.name->hasSelectedText()) << "not while the focus is told";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(s.name->selectedText(), QStringLiteral("Bach"));
    // By the mouse the caret goes where the click put it, as ever.
    s.hinted->deselect();
    s.hinted->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(s.hinted->hasSelectedText());
}

TEST(KeyboardAccess, LabelsLendTheirTextAndAccessKeyAndTabFollowsTheLayout) {
    SketchPanel s;
    // Created out of order: the list and buttons come after the line edits
    // only because of where they stand.
    QWidget::setTabOrder(s.ok, s.name);
    makeKeyboardFriendly(&s.panel);
    s.panel.show();

    EXPECT_EQ(s.nameLabel->buddy(), s.name);
    EXPECT_EQ(s.listLabel->buddy(), s.list);
    EXPECT_EQ(accessibleName(s.name), QStringLiteral("Name:"));
    EXPECT_EQ(accessibleName(s.list), QStringLiteral("Composer/etc. name"));
    EXPECT_EQ(accessibleName(s.hinted), QStringLiteral("One letter: the list starts at it."));
    EXPECT_EQ(accessibleName(s.ok), QStringLiteral("OK"));

    std::vector<QWidget *> expected{s.name, s.hinted, s.list, s.ok, s.cancel};
    EXPECT_EQ(tabWalk(&s.panel), expected);

    // Alt+N, the label's access key, puts the focus into its control.
    s.panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.panel));
    s.ok->setFocus();
    QTest::keyClick(&s.panel, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(s.name->hasFocus());
}

TEST(KeyboardAccess, AButtonTakesTheHintOfTheQuestionMarkBesideIt) {
    SketchPanel s;
    auto *okHint = new QLabel(QStringLiteral("?"), &s.panel);
    okHint->setGeometry(92, 200, 6, 26);
    okHint->setToolTip(QStringLiteral("Keeps what was typed."));
    // A hint too far away belongs to no button.
    auto *stray = new QLabel(QStringLiteral("?"), &s.panel);
    stray->setGeometry(250, 200, 6, 26);
    stray->setToolTip(QStringLiteral("Stands alone."));
    makeKeyboardFriendly(&s.panel);

    EXPECT_EQ(s.ok->accessibleDescription(), QStringLiteral("Keeps what was typed."));
    EXPECT_EQ(s.ok->whatsThis(), QStringLiteral("Keeps what was typed."));
    EXPECT_TRUE(s.cancel->accessibleDescription().isEmpty());
    EXPECT_TRUE(s.cancel->whatsThis().isEmpty());

    // The hint in another language reaches the button at the next showing.
    okHint->setToolTip(QStringLiteral("Behält das Getippte."));
    s.panel.show();
    EXPECT_EQ(s.ok->accessibleDescription(), QStringLiteral("Behält das Getippte."));

    // Shift+F1 on the focused button shows the hint.
    s.panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.panel));
    s.ok->setFocus();
    QTest::keyClick(s.ok, Qt::Key_F1, Qt::ShiftModifier);
    bool shown = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown = shown || (w->isVisible() && w->inherits("QWhatsThat"));
    EXPECT_TRUE(shown) << "no What's This popup after Shift+F1";
    QWhatsThis::hideText();
}

// What a screen reader meets: a panel window reads as a window, the options
// of a group are one Tab stop, a "?" or a notice in another frame names no
// box, and a name the panel gave a control itself survives every showing.
TEST(KeyboardAccess, ScreenReadersHearWindowsGroupsAndTheRightNames) {
    SketchPanel s;
    s.panel.setWindowFlag(Qt::Window);
    auto *hint = new QLabel(QStringLiteral("?"), &s.panel);
    hint->setGeometry(264, 10, 10, 22);
    auto *notice = new QGroupBox(QStringLiteral("Notice"), &s.panel);
    notice->setGeometry(200, 112, 70, 14);
    auto *noticeText = new QLabel(QStringLiteral("A long notice"), notice);
    noticeText->setGeometry(0, 0, 70, 14);
    auto *updated = new QLineEdit(&s.panel);
    updated->setGeometry(200, 128, 60, 22);
    updated->setToolTip(QStringLiteral("Last updated"));
    s.hinted->setAccessibleName(QStringLiteral("Begin letter"));
    QRadioButton *options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(QStringLiteral("Option %1").arg(i), &s.panel);
        options[i]->setGeometry(200, 40 + 24 * i, 70, 20);
    }
    options[1]->setChecked(true);
    makeKeyboardFriendly(&s.panel);
    s.panel.show();

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&s.panel);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(accessibleName(s.hinted), QStringLiteral("Begin letter"));
    EXPECT_NE(hint->buddy(), s.hinted);
    EXPECT_EQ(noticeText->buddy(), nullptr);
    EXPECT_EQ(accessibleName(updated), QStringLiteral("Last updated"));

    std::vector<QWidget *> walk = tabWalk(&s.panel);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), options[1]), 1);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), options[0]), 0);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), options[2]), 0);
    // Choosing another option moves the group's Tab stop with it.
    options[2]->setChecked(true);
    walk = tabWalk(&s.panel);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), options[2]), 1);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), options[1]), 0);
    for (QRadioButton *option : options)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(option)->role(), QAccessible::RadioButton);

    // Shown again (a language switch): the panel's own name stays.
    s.panel.hide();
    s.panel.show();
    EXPECT_EQ(accessibleName(s.hinted), QStringLiteral("Begin letter"));
}
