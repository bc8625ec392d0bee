#pragma once
// A selection panel on the tiny working folder, loaded on the offscreen
// platform with the scripted doubles, found by the names of its widgets.
#include "app/panels/selection_panel.h"
#include "mini_folder.h"
#include "platform/qt/qstring_convert.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/program_profile.h"
#include "scripted_platform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace mvq::test {

class SelectionPanelTest : public ::testing::Test {
protected:
    SelectionPanelTest() {
        writeMiniWorkingFolder(folder);
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
        state.run.versionText = "v1.00";
        state.run.revisionText = "001";
    }
    ~SelectionPanelTest() override {
        panel.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("HelpTextPanel"))
                delete window;
    }

    // A fresh panel loaded on a work area of the given height.
    SelectionPanel &load(int workAreaPixels = 773) {
        panel.reset();
        doubles.screen.workArea = workAreaPixels;
        state.run.workAreaHeight = workAreaPixels;
        panel = std::make_unique<SelectionPanel>(state, doubles.platform);
        panel->selectionPanelLoad();
        panel->show();
        // The layout is taken again once the panel is framed.
        QApplication::processEvents();
        return *panel;
    }

    template <typename T> T *widget(const char *name) const {
        T *found = panel->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction *action(const char *name) const { return widget<QAction>(name); }
    std::string caption(const char *actionName) const { return fromQString(action(actionName)->text()); }
    // A menu of the bar is offered when its entry in the bar is visible.
    bool menuShown(const char *menuName) const { return widget<QMenu>(menuName)->menuAction()->isVisible(); }

    ProgramSettings written() const {
        ProgramSettings read;
        readProgramProfile(state.pathOf(kProfileFileName), read);
        return read;
    }
    std::vector<std::string> messageTexts() const { return doubles.dialogs.texts(); }

    TempFolder folder;
    TestPlatform doubles;
    AppState state;
    std::unique_ptr<SelectionPanel> panel;
};

inline const std::string kLineBreak = "\n\r";

} // namespace mvq::test
