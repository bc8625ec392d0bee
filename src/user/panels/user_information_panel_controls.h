#pragma once
// The controls of the user information panel: the address, postage area,
// delivery kind and customer type, card and bank, the notice, the foot of
// the panel and the raw view of the file beside it in the wide form.
// Building only (names, fonts, geometry, no texts); the behaviour is wired
// by UserInformationPanel.
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mvq {

// The narrow panel (without the raw view) and the wide one, and its height.
inline constexpr int kUserInformationNarrowTwips = 9450;
inline constexpr int kUserInformationWideTwips = 14640;
inline constexpr int kUserInformationPanelHeightPx = 600;

struct UserInformationControls {
    QComboBox *cmbMister;
    QLineEdit *txtFirstName, *txtLastName, *txtCompany1, *txtCompany2, *txtStreet, *txtZip, *txtCity,
        *txtCountry, *txtTelephone, *txtEmail, *txtCountryCode;
    QLabel *lblTitle, *lblFirstName, *lblLastName, *lblCompany, *lblStreet, *lblZip, *lblCity, *lblCountry,
        *lblTelephone, *lblEmail, *lblCountryCode;
    QGroupBox *fraPostage, *fraDelivery, *fraCustomerType, *fraIndividual, *fraBank, *fraNotice;
    QRadioButton *optGermany, *optEuropeEU, *optEuropeNonEU, *optROW, *optFastest, *optCheapest, *optDealer,
        *optIndividual;
    QButtonGroup *areaGroup, *deliveryGroup, *customerGroup;
    QPushButton *cmdViewPostage, *cmdClearUser, *cmdPaymentInfo, *cmdCancel, *cmdReturnUser;
    QComboBox *cmbCard;
    QLineEdit *txt361, *txt362, *txt363, *txt364, *txt365, *txt366, *txtNameOnCard, *txtCheckValue;
    QLabel *lblCard, *lblNumber, *lblValid, *lblNameOnCard, *lblCheckValue;
    QLineEdit *txtBank, *txtBLZ, *txtKonto;
    QLabel *lblBank, *lblBLZ, *lblKonto;
    QLabel *lblLastUpdated, *lblNotice;
    QLineEdit *txtLastUpdated;
    QListWidget *List1; // the raw view: the keys of the user information file
    QListWidget *List2; // the raw view: the lines of the file beside their keys
};

// Builds the controls on the panel.
UserInformationControls buildUserInformationControls(QWidget *panel);

} // namespace mvq
