#pragma once
// The run from start to end: the start panel first, then the selection panel.
#include "platform/qt/interface_language.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace mvq {

struct AppState;
struct Platform;
class PanelShots;
class StartPanel;
class SelectionPanel;

class Application : public QObject {
    Q_OBJECT
public:
    Application(AppState &state, Platform &platform, PanelShots &shots);
    ~Application() override;

    // Loads and shows the start panel.
    void start();

    StartPanel *startPanel() const { return startPanel_; }
    SelectionPanel *selectionPanel() const { return selectionPanel_.get(); }

    // Loads and shows the selection panel, then closes the start panel.
    void openSelectionPanel();

protected:
    // The start panel's first paint starts the catalogue's load ahead.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startPreload();

    AppState &state_;
    Platform &platform_;
    PanelShots &shots_;
    StartPanel *startPanel_ = nullptr;
    QPointer<StartPanel> leavingStartPanel_; // hidden after Accept, deleted later

    std::unique_ptr<SelectionPanel> selectionPanel_;
    // Qt's own texts in the chosen language.
    InterfaceLanguage interfaceLanguage_;
};

} // namespace mvq
