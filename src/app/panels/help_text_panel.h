#pragma once
// The help text panel: the program description of the help text file in the
// current language, and Return, which shows the selection panel again.
#include <QWidget>

class QListWidget;
class QPushButton;

namespace mvq {

struct AppState;
struct Platform;

class HelpTextPanel : public QWidget {
    Q_OBJECT
public:
    // returnTo is shown again when the panel is closed with Return.
    HelpTextPanel(AppState &state, Platform &platform, QWidget *returnTo);

    // Lays the panel out from the work area and fills the list.
    void helpTextPanelLoad();
    void returnClicked();

private:
    void applyCaptions(bool german);
    AppState &state_;
    Platform &platform_;
    QWidget *returnTo_;
    QListWidget *lstHelp_;
    QPushButton *cmdReturn_;
};

} // namespace mvq
