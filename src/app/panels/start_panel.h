#pragma once
// The start panel: address and logo, language choice, the agreement text,
// the licensee, start-up choices, screen dimensions, Accept and Cancel.
#include "app/start_panel_texts.h"
#include "platform/language.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvq {

struct AppState;
struct Platform;

class StartPanel : public QWidget {
    Q_OBJECT
public:
    StartPanel(AppState &state, Platform &platform, QWidget *parent = nullptr);

    // The load sequence: settings, language, run counter, order folder.
    void startPanelLoad();
    // cmdNotAgree: on to the selection panel. cmdAgree: end the program.
    void continueClicked();
    void cancelClicked();
    // Double-click on the address: asks for the developer password.
    void addressDoubleClicked();
    // Double-click on the logo: the program profile in the viewer.
    void logoDoubleClicked();
    // cmdScreen: the screen's dimensions and what they mean for the panel.
    void screenClicked();
    // Shows or hides the licensee caption and lines for the user information.
    void showLicensee(const LicenseeFields &fields);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Accept was pressed: the selection panel is to be loaded.
    void continueRequested();
    // A language was chosen (from the profile or an option), before any
    // message box of the load asks something.
    void languageSelected(Language language);

private:
    void selectLanguage(const std::string &language);
    void applyLanguageTexts();
    // Lays the panel out for the work area, less the frame the desktop gave
    // it, and places it there; again whenever that frame changes.
    void fitWorkArea();
    void applyLayout(const StartPanelLayout &layout);
    void loadLicensee();

    AppState &state_;
    Platform &platform_;
    QLabel *imaLogo_;
    QLabel *lblMorvantique_;
    QLabel *lblPrivilegedUser_;
    QLabel *Label1_; // "Thank you for choosing our digital catalogue."
    QLabel *Label2_; // "Please accept the license agreement."
    QLabel *lblLicensee_;
    QLabel *lblLine1_;
    QLabel *lblLine2_;
    QPushButton *cmdScreen_;
    QListWidget *lstLicense_;
    QRadioButton *optEnglish_;
    QRadioButton *optGerman_;
    QRadioButton *optSpanish_;
    QCheckBox *chkDoNotShowSLA_;
    QCheckBox *chkSuppressScreenSizeMsg_;
    QPushButton *cmdAgree_;
    QPushButton *cmdNotAgree_;
    bool compact_ = false; // the form without the agreement
};

} // namespace mvq
