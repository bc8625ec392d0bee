#pragma once
// The selection panel's help menu and its code table views: the menu
// explanation, the help text panel, regional settings, clipboard help and
// about, the product and subject tables in the viewer and the grade and
// style boxes, when browsing's words for them ask.
#include <QObject>

#include <string>

#include "platform/language.h"

class QWidget;

namespace mvq {

struct AppState;
struct Platform;
struct SelectionMenus;
enum class CodeView;
enum class CodeBox;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(AppState &state, Platform &platform, QWidget &panel, SelectionMenus &menus);

    void menuExplanationClicked(Language language);
    // Hides the selection panel and opens the help text panel.
    void helpTextClicked();
    void regionalClicked(Language language);
    void clipboardHelpClicked();
    void aboutClicked(Language language);
    // Writes the table to the work file and shows it in the viewer.
    void showCodeView(CodeView view);
    void showCodeBox(CodeBox box);

private:
    std::string databaseDate(Language language) const;

    AppState &state_;
    Platform &platform_;
    QWidget &panel_;
};

} // namespace mvq
