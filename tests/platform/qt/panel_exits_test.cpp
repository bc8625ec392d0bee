// The seam every panel is opened and left through: Enter, Escape and the
// window manager's close press the panel's buttons as a click does, and a
// panel that goes, whichever way, gives the screen back to its opener.
#include "platform/qt/panel_exits.h"
#include "window_manager_close.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace mvq;
using namespace mvq::test;

namespace {

// A panel with a text box, "OK" and "Return"; Return closes it, as the
// panels' Return buttons do, unless told to stay.
struct Sketch {
    Sketch() : panel(new QWidget(nullptr, Qt::Window)) {
        panel->setAttribute(Qt::WA_DeleteOnClose);
        name = new QLineEdit(panel);
        ok = new QPushButton(QStringLiteral("OK"), panel);
        back = new QPushButton(QStringLiteral("Return"), panel);
        ok->move(0, 40);
        back->move(100, 40);
        // As every panel's buttons (makeKeyboardFriendly): a focused one takes Enter.
        ok->setAutoDefault(true);
        back->setAutoDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(back, &QPushButton::clicked, [this] {
            ++returnClicks;
            if (returnCloses)
                panel->close();
        });
    }
    ~Sketch() { delete panel.data(); }
    Sketch(const Sketch &) = delete;
    Sketch &operator=(const Sketch &) = delete;

    QPointer<QWidget> panel;
    QLineEdit *name;
    QPushButton *ok;
    QPushButton *back;
    int okClicks = 0;
    int returnClicks = 0;
    bool returnCloses = true;
};

TEST(PanelExits, EnterPressesTheMainButtonAndEscapeTheLeavingOne) {
    Sketch s;
    setWaysOut(s.panel, s.back, s.ok);
    s.returnCloses = false;
    s.panel->show();
    s.panel->activateWindow();

    s.name->setFocus();
    QTest::keyClick(s.name, Qt::Key_Return);
    EXPECT_EQ(s.okClicks, 1);
    QTest::keyClick(s.name, Qt::Key_Escape);
    EXPECT_EQ(s.returnClicks, 1);
    // A focused button takes Enter itself.
    s.back->setFocus();
    QTest::keyClick(s.back, Qt::Key_Return);
    EXPECT_EQ(s.okClicks, 1);
    EXPECT_EQ(s.returnClicks, 2);
    // A disabled button is not pressed behind the user's back.
    s.ok->setEnabled(false);
    QTest::keyClick(s.name, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s.okClicks, 1);
    // With Escape left to the controls, it presses nothing.
    Sketch other;
    setWaysOut(other.panel, other.back, nullptr, EscapeKey::Ignored);
    other.panel->show();
    QTest::keyClick(other.name, Qt::Key_Escape);
    EXPECT_EQ(other.returnClicks, 0);
    EXPECT_TRUE(other.panel->isVisible());
}

// The close box, Alt+F4, wmctrl -c: the panel leaves through its Return,
// once however many requests came, and really goes (a Return pressed while
// Qt still held the panel as closing left it on screen for good).
TEST(PanelExits, TheWindowManagersCloseLeavesThroughTheButtonOnce) {
    Sketch s;
    setWaysOut(s.panel, s.back);
    s.panel->show();
    EXPECT_FALSE(windowManagerClose(s.panel)) << "answered once the panel has left";
    EXPECT_FALSE(windowManagerClose(s.panel));
    EXPECT_EQ(s.returnClicks, 0);
    leaveAfterRequests();
    EXPECT_EQ(s.returnClicks, 1);
    EXPECT_TRUE(s.panel.isNull()) << "closed and released";
}

TEST(PanelExits, WhileTheButtonIsDisabledTheCloseIsRefused) {
    Sketch s;
    setWaysOut(s.panel, s.back);
    s.panel->show();
    s.back->setEnabled(false);
    windowManagerClose(s.panel);
    QTest::keyClick(s.name, Qt::Key_Escape);
    leaveAfterRequests();
    EXPECT_EQ(s.returnClicks, 0);
    ASSERT_FALSE(s.panel.isNull());
    EXPECT_TRUE(s.panel->isVisible());
    // A close the program makes itself is no request: it closes.
    EXPECT_TRUE(s.panel->close());
}

TEST(PanelExits, APanelWithoutAButtonClosesOnEscapeAndTheClose) {
    for (const char *way : {"Escape", "window manager"}) {
        SCOPED_TRACE(way);
        Sketch s;
        setWaysOut(s.panel, nullptr);
        s.panel->show();
        if (std::string(way) == "Escape")
            QTest::keyClick(s.name, Qt::Key_Escape);
        else
            windowManagerClose(s.panel);
        leaveAfterRequests();
        EXPECT_TRUE(s.panel.isNull());
        EXPECT_EQ(s.returnClicks, 0);
    }
}

// A panel opened in another's place gives it back whichever way it goes:
// closed, hidden, or deleted while shown; panels opened from panels come
// back one after the other. A window the desktop minimises does not go.
TEST(PanelExits, TheOpenerComesBackWhenThePanelGoes) {
    QWidget home;
    home.show();
    Sketch first;
    showInPlaceOf(first.panel, &home);
    EXPECT_FALSE(home.isVisible());
    EXPECT_TRUE(first.panel->isVisible());

    Sketch second;
    showInPlaceOf(second.panel, first.panel);
    EXPECT_FALSE(first.panel->isVisible());
    EXPECT_FALSE(home.isVisible()) << "the first panel hid for the second, it did not go";
    QHideEvent minimised;
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    QApplication::instance()->notify(second.panel, &minimised);
    EXPECT_FALSE(first.panel->isVisible()) << "minimising is not leaving";

    second.back->click();
    EXPECT_TRUE(first.panel->isVisible());
    EXPECT_FALSE(home.isVisible());
    first.panel->hide();
    EXPECT_TRUE(home.isVisible());

    // Opened again: the same again; deleted while shown.
    first.panel->setAttribute(Qt::WA_DeleteOnClose, false);
    showInPlaceOf(first.panel, &home);
    EXPECT_FALSE(home.isVisible());
    delete first.panel.data();
    EXPECT_TRUE(home.isVisible());
    EXPECT_TRUE(home.isEnabled());
}

TEST(PanelExits, APanelShownOverItsOpenerDisablesItUntilItGoes) {
    QWidget home;
    home.show();
    auto *picture = new QWidget(&home, Qt::Dialog);
    picture->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(picture);
    showOver(picture, &home);
    EXPECT_TRUE(home.isVisible());
    EXPECT_FALSE(home.isEnabled());
    EXPECT_TRUE(picture->isEnabled()) << "the panel itself answers";
    setWaysOut(picture, nullptr);
    windowManagerClose(picture);
    leaveAfterRequests();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(home.isEnabled());
    EXPECT_TRUE(home.isVisible());
}

} // namespace
