// The selection panel's "User" and "Benutzer" entries: the selection panel
// hides while the user information panel is open and shows again after it.
#include "app/panels/selection_panel.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "temp_folder.h"
#include "user/panels/user_information_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace mvq;

// Both entries run in turn on one selection panel, so the second opening must work after the first
// panel has gone.
TEST(UserMenu, BothEntriesOpenThePanelAndEveryWayOutReturns) {
    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    state.workingFolder = folder.path();
    SelectionPanel selection(state, doubles.platform);
    selection.show();

    for (QAction *entry : {selection.menus().mnuUser, selection.menus().mnuBenutzer}) {
        entry->trigger();
        ASSERT_NE(selection.userPanel(), nullptr);
        EXPECT_FALSE(selection.isVisible());
        EXPECT_TRUE(selection.userPanel()->isVisible());
        EXPECT_TRUE(state.user.fileFound) << "opening reads the default file it wrote";
        QTest::mouseClick(selection.userPanel()->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        // Cancel leaves the selection panel with no user panel and shows the selection panel
        // again.
        EXPECT_EQ(selection.userPanel(), nullptr);
        EXPECT_TRUE(selection.isVisible());
        // Destroys any object queued for deferred deletion before the next entry opens its own
        // panel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
