#pragma once
// The user information panel: the customer's address, postage area and
// delivery kind, customer type, card and bank data, with the raw view of the
// file beside it in the wide form. Opened from the selection panel's "User"
// menu; every way out closes it and emits finished(). Escape and the
// window's close are its Return.
#include "run/user_profile.h"

#include <QWidget>

#include <functional>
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
    static constexpr int kNarrowTwips = 9450;
    static constexpr int kWideTwips = 14640;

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

    // Opens the postage rules panel in this one's place (showInPlaceOf),
    // which comes back with everything typed kept when the rules go. Set by
    // whoever owns the postage rules (the selection panel); while unset the
    // button does nothing.
    std::function<void(UserInformationPanel &)> openPostageRules;

    // The fields as typed, as Windows-1252; nothing (after the refusal
    // message) when a field holds text the file cannot store.
    std::optional<UserPanelValues> typedValues();

signals:
    // The panel closed (Return after a save, Cancel, Clear).
    void finished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Names for the boxes that share one label, and Tab in reading order:
    // the address column, the column beside it, card and bank, then the
    // foot of the panel and, in the wide form, the raw view.
    void readingOrder();
    void buildControls();
    void applyCaptions(bool german);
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

    QComboBox *cmbMister_;
    QLineEdit *txtFirstName_, *txtLastName_, *txtCompany1_, *txtCompany2_, *txtStreet_, *txtZip_, *txtCity_,
        *txtCountry_, *txtTelephone_, *txtEmail_, *txtCountryCode_;
    QLabel *lblTitle_, *lblFirstName_, *lblLastName_, *lblCompany_, *lblStreet_, *lblZip_, *lblCity_,
        *lblCountry_, *lblTelephone_, *lblEmail_, *lblCountryCode_;
    QGroupBox *fraPostage_, *fraDelivery_, *fraCustomerType_, *fraIndividual_, *fraBank_, *fraNotice_;
    QRadioButton *optGermany_, *optEuropeEU_, *optEuropeNonEU_, *optROW_, *optFastest_, *optCheapest_,
        *optDealer_, *optIndividual_;
    QButtonGroup *areaGroup_, *deliveryGroup_, *customerGroup_;
    QPushButton *cmdViewPostage_, *cmdClearUser_, *cmdPaymentInfo_, *cmdCancel_, *cmdReturnUser_;
    QComboBox *cmbCard_;
    QLineEdit *txt361_, *txt362_, *txt363_, *txt364_, *txt365_, *txt366_, *txtNameOnCard_, *txtCheckValue_;
    QLabel *lblCard_, *lblNumber_, *lblValid_, *lblNameOnCard_, *lblCheckValue_;
    QLineEdit *txtBank_, *txtBLZ_, *txtKonto_;
    QLabel *lblBank_, *lblBLZ_, *lblKonto_;
    QLabel *lblLastUpdated_, *lblNotice_;
    QLineEdit *txtLastUpdated_;
    QListWidget *List1_; // the raw view: the keys of the user information file
    QListWidget *List2_; // the raw view: the lines of the file beside their keys
};

} // namespace mvq
