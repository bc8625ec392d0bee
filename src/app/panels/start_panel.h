#pragma once
// The start panel: language choice, start-up choices, Accept and Cancel.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mvq {

struct AppState;
struct Platform;

class StartPanel : public QWidget {
    Q_OBJECT
public:
    StartPanel(AppState& state, Platform& platform, QWidget* parent = nullptr);

    // The load sequence: settings, language, run counter, order folder.
    void startPanelLoad();
    // cmdNotAgree: on to the selection panel. cmdAgree: end the program.
    void continueClicked();
    void cancelClicked();
    // Double-click on the address: asks for the developer password.
    void addressDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Accept was pressed: the selection panel is to be loaded.
    void continueRequested();

private:
    void selectLanguage(const std::string& language);
    void applyLanguageTexts();
    void layoutFromWorkArea();

    AppState& state_;
    Platform& platform_;
    QLabel* imaLogo_;
    QLabel* lblMorvantique_;
    QLabel* lblPrivilegedUser_;
    QLabel* Label1_;
    QLabel* Label2_;
    QRadioButton* optEnglish_;
    QRadioButton* optGerman_;
    QRadioButton* optSpanish_;
    QCheckBox* chkDoNotShowSLA_;
    QCheckBox* chkSuppressScreenSizeMsg_;
    QPushButton* cmdAgree_;
    QPushButton* cmdNotAgree_;
};

} // namespace mvq
