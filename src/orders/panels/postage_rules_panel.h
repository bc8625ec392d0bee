#pragma once
// The postage rules panel: the rules of the postage estimate as text, in
// English or German, the EU countries of the code tables, and the date of
// the rules. Opened from the user information panel; "Return" closes it.
#include <QWidget>

#include "platform/language.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace mvq {

struct AppState;
struct Platform;

class PostageRulesPanel : public QWidget {
    Q_OBJECT
public:
    PostageRulesPanel(AppState &state, Platform &platform, QWidget *parent = nullptr);

    // Form_Load: the texts for the language and the EU country list.
    void panelLoad();
    void cmdPostageReturn_Click();

signals:
    // The panel closed; the panel that opened it shows itself again.
    void returned();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyCaptions(Language language);

    AppState &state_;
    bool loaded_ = false;
    QGroupBox *fraE_;
    QLabel *lblE_;
    QGroupBox *fraD_;
    QLabel *lblD_;
    QGroupBox *fraEU_;
    QListWidget *lstEU_;
    QLabel *lblLastUpdated_;
    QPushButton *cmdPostageReturn_;
};

} // namespace mvq
