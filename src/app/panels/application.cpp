#include "app/panels/application.h"

#include "app/panels/panel_shots.h"
#include "app/panels/selection_panel.h"
#include "app/panels/start_panel.h"
#include "platform/platform.h"
#include "run/app_state.h"

#include <QEvent>
#include <QTimer>

namespace mvq {

Application::Application(AppState &state, Platform &platform, PanelShots &shots)
    : state_(state), platform_(platform), shots_(shots) {}

Application::~Application() {
    delete startPanel_;
    // A start panel left for deletion goes with the run, not after it: its
    // timers would otherwise still call on the run's state.
    delete leavingStartPanel_;
}

void Application::start() {
    startPanel_ = new StartPanel(state_, platform_);
    connect(startPanel_, &StartPanel::continueRequested, this, &Application::openSelectionPanel);
    connect(startPanel_, &StartPanel::languageSelected, this,
            [this](Language language) { interfaceLanguage_.apply(language); });
    startPanel_->startPanelLoad();
    startPanel_->installEventFilter(this);
    startPanel_->show();
    shots_.capture(startPanel_, QStringLiteral("start-panel"));
}

bool Application::eventFilter(QObject *watched, QEvent *event) {
    if (watched == startPanel_ && event->type() == QEvent::Paint) {
        startPanel_->removeEventFilter(this);
        // Once the panel has painted, so that its first look waits for nothing.
        QTimer::singleShot(0, this, &Application::startPreload);
    }
    return QObject::eventFilter(watched, event);
}

// While the customer reads the start panel, the catalogue loads on threads
// of its own; Accept then finds it ready. An Accept before it started loads
// as it always did.
void Application::startPreload() {
    if (!selectionPanel_)
        state_.preload.start(state_,
                             writesDecimalComma(makeDecimalSample(platform_.regional.decimalSeparator())));
}

void Application::openSelectionPanel() {
    // Once only: the selection panel is the home of the run from here on.
    if (selectionPanel_)
        return;
    selectionPanel_ = std::make_unique<SelectionPanel>(state_, platform_);
    selectionPanel_->selectionPanelLoad();
    selectionPanel_->show();
    platform_.feedback.setBusy(false);
    shots_.capture(selectionPanel_.get(), QStringLiteral("selection-panel"));
    if (startPanel_) {
        // Hidden, not closed: a close of the start panel is its Cancel.
        startPanel_->hide();
        startPanel_->deleteLater();
        leavingStartPanel_ = startPanel_;
        startPanel_ = nullptr;
    }
}

} // namespace mvq
