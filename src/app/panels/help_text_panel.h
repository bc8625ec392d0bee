#pragma once
// The help text panel: the program description of the help text file in the
// current language, and Return.
#include <QWidget>

#include "platform/language.h"

class QListWidget;
class QPushButton;

namespace mvq {

struct AppState;
struct Platform;

class HelpTextPanel : public QWidget {
    Q_OBJECT
public:
    HelpTextPanel(AppState &state, Platform &platform);

    // Lays the panel out from the work area and fills the list.
    void helpTextPanelLoad();
    void returnClicked();

private:
    void applyCaptions(Language language);
    AppState &state_;
    Platform &platform_;
    QListWidget *lstHelp_;
    QPushButton *cmdReturn_;
};

} // namespace mvq
