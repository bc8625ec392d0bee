#pragma once
// The user information panel: the customer's address, postage area and
// delivery kind, customer type, card and bank data, with the raw view of the
// file beside it in the wide form. Opened from the selection panel's "User"
// menu; every way out closes it and emits finished(). Escape and the
// window's close are its Return.
#include "platform/language.h"
#include "user/panels/user_information_panel_controls.h"
#include "user/user_panel_values.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvq {

struct AppState;
struct Platform;
class PaymentInformationPanel;

class UserInformationPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowTwips = kUserInformationNarrowTwips;
    static constexpr int kWideTwips = kUserInformationWideTwips;

    UserInformationPanel(AppState &state, Platform &platform, QWidget *parent = nullptr);
    ~UserInformationPanel() override;

    // The opening sequence: narrow, captions, the default file when there is
    // none, the file read into the profile, the raw view and the fields.
    void openPanel();

    void returnClicked();
    void cancelClicked();
    void clearClicked();
    void paymentInfoClicked();
    void viewPostageClicked();

    void setWide(bool wide);
    bool isWide() const { return wide_; }

    // The fields as typed, as Windows-1252; nothing (after the refusal
    // message) when a field holds text the file cannot store.
    std::optional<UserPanelValues> typedValues();

signals:
    // The panel closed (Return after a save, Cancel, Clear).
    void finished();
    // "View postage rules": whoever owns the postage rules (the selection
    // panel) opens them in this panel's place (showInPlaceOf), which comes
    // back with everything typed kept when the rules go. Unanswered, the
    // button does nothing.
    void openPostageRules(mvq::UserInformationPanel *panel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Names for the boxes that share one label, and Tab in reading order:
    // the address column, the column beside it, card and bank, then the
    // foot of the panel and, in the wide form, the raw view.
    void readingOrder();
    void connectControls();
    void applyCaptions(Language language);
    void fillRawView();
    // Says why card and bank fields are empty when their saved values do
    // not open.
    void tellUnopenedPaymentValues();
    void showValues(const UserPanelValues &values);
    void showLastUpdated();
    void centre();
    void leavePanel();
    [[noreturn]] void fail(const std::string &message);
    std::string userFilePath() const;

    AppState &state_;
    Platform &platform_;
    bool wide_ = false;
    // The release that ends a double-click is not a click of its own.
    bool releaseOfDoubleClick_ = false;
    quint64 doubleClickTime_ = 0;
    PaymentInformationPanel *paymentPanel_ = nullptr;

    UserInformationControls c_;
};

} // namespace mvq
