// What the start panel shows and where: the layout from the work area and
// its compact form, the agreement list per language, the licensee lines,
// the screen dimensions box and the logo's double-click.
#include "app/panels/start_panel.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

// Line separator built into the expected message texts: a newline followed by a carriage return,
// compared exactly.
const std::string kLineBreak = "\n\r";

// Gives each test a temporary working folder with an existing order folder, a fresh state and
// doubles; the panel is only built when load is called.
class StartPanelPresentation : public ::testing::Test {
protected:
    StartPanelPresentation() {
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
        std::filesystem::create_directory(state.installation.orderFolder);
    }

    // Writes the given profile lines plus one naming the existing order folder, then constructs
    // and loads a new panel, replacing any panel from an earlier call.
    StartPanel &load(std::vector<std::string> profile = {}) {
        profile.push_back("MyOrderFolder=" + folder.file("orders"));
        folder.writeLines("MVQCATP.TXT", profile);
        panel = std::make_unique<StartPanel>(state, doubles.platform);
        panel->startPanelLoad();
        return *panel;
    }
    // A missing widget is recorded as a failure naming it, but nullptr is still returned, so a
    // caller that goes on to use it will fail hard.
    template <typename T> T *widget(const char *name) const {
        T *found = panel->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Push buttons, radio buttons and check boxes are all read through QAbstractButton; any other
    // name is expected to be a label.
    std::string text(const char *name) const {
        if (auto *button = panel->findChild<QAbstractButton *>(QString::fromLatin1(name)))
            return fromQString(button->text());
        return fromQString(widget<QLabel>(name)->text());
    }
    int licenseLines() const { return widget<QListWidget>("lstLicense")->count(); }

    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    std::unique_ptr<StartPanel> panel;
};

TEST_F(StartPanelPresentation, FullFormFromTheWorkArea) {
    // The expected figures match the layout test's full form for a work area of 738: panel 11070,
    // buttons 10070, check boxes 9470 and 9710, list 6010, Label1 at 2100.
    doubles.screen.workArea = 738;
    StartPanel &p = load();
    EXPECT_EQ(p.size(), QSize(px(10320), px(11070)));
    EXPECT_EQ(widget<QPushButton>("cmdAgree")->y(), px(10070));
    EXPECT_EQ(widget<QPushButton>("cmdNotAgree")->y(), px(10070));
    EXPECT_EQ(widget<QCheckBox>("chkDoNotShowSLA")->y(), px(9470));
    EXPECT_EQ(widget<QCheckBox>("chkSuppressScreenSizeMsg")->y(), px(9710));
    EXPECT_EQ(widget<QListWidget>("lstLicense")->y(), px(3360));
    EXPECT_EQ(widget<QListWidget>("lstLicense")->height(), px(6010));
    EXPECT_FALSE(widget<QListWidget>("lstLicense")->isHidden());
    EXPECT_FALSE(widget<QLabel>("Label2")->isHidden());
    EXPECT_EQ(widget<QLabel>("Label1")->y(), px(2100));
    // The full form is centred across the width of 1024 in the expression and placed at the top
    // rather than centred vertically.
    EXPECT_EQ(p.pos(), QPoint((1024 - p.width()) / 2, 0));
}

TEST_F(StartPanelPresentation, CompactFormWhenTheAgreementIsNotShownAgain) {
    // DoNotShowLicense=1 selects the compact form: the agreement list and Label2 are hidden and
    // the rest takes the compact layout's figures.
    StartPanel &p = load({"DoNotShowLicense=1"});
    EXPECT_EQ(p.height(), px(7000));
    EXPECT_EQ(widget<QPushButton>("cmdNotAgree")->y(), px(6000));
    EXPECT_EQ(widget<QCheckBox>("chkDoNotShowSLA")->y(), px(5400));
    EXPECT_EQ(widget<QCheckBox>("chkSuppressScreenSizeMsg")->y(), px(5640));
    EXPECT_TRUE(widget<QListWidget>("lstLicense")->isHidden());
    EXPECT_TRUE(widget<QLabel>("Label2")->isHidden());
    EXPECT_EQ(widget<QLabel>("Label1")->y(), px(4320));
    // Centred in the work area (773 pixels high here), clear of desktop panels.
    EXPECT_EQ(p.pos(), QPoint((1024 - p.width()) / 2, (773 - p.height()) / 2));
    EXPECT_EQ(text("cmdNotAgree"), "Accept") << "still to be accepted";
}

// Clicking a language option reloads the agreement list and the captions at once; English has 38
// agreement lines, German and Spanish 5 each.
TEST_F(StartPanelPresentation, AgreementAndCaptionsFollowTheLanguageOption) {
    load();
    EXPECT_EQ(licenseLines(), 38);
    EXPECT_EQ(text("cmdScreen"), "Screen dimensions");
    EXPECT_EQ(text("lblLicensee"), "Licensee");
    QTest::mouseClick(widget<QRadioButton>("optGerman"), Qt::LeftButton);
    EXPECT_EQ(licenseLines(), 5);
    EXPECT_EQ(fromQString(widget<QListWidget>("lstLicense")->item(0)->text()), "SOFTWARE LIZENZTEXT");
    EXPECT_EQ(text("cmdScreen"), "Bildschirmgr\xF6\xDF"
                                 "e");
    EXPECT_EQ(text("lblLicensee"), "Lizenzhaber");
    EXPECT_EQ(text("Label2"), "Bitte akzeptieren Sie den Lizenzvertrag.");
    EXPECT_FALSE(widget<QRadioButton>("optEnglish")->isChecked());
    // The chosen option is stored in the settings under the language name the profile uses.
    EXPECT_EQ(state.settings.Language, "Deutsch");
    QTest::mouseClick(widget<QRadioButton>("optSpanish"), Qt::LeftButton);
    EXPECT_EQ(licenseLines(), 5);
    EXPECT_EQ(text("cmdScreen"), "Tama\xF1o de la pantalla");
    EXPECT_EQ(text("lblLicensee"), "Concesionario");
    EXPECT_EQ(text("chkSuppressScreenSizeMsg"), "Suprima la advertencia del tama\xF1o de pantalla");
    // Returning to English gives 38 lines again, so the list is replaced on each switch rather
    // than added to.
    QTest::mouseClick(widget<QRadioButton>("optEnglish"), Qt::LeftButton);
    EXPECT_EQ(licenseLines(), 38);
}

// A language the panel does not know fills no agreement lines and changes no caption; the design
// captions differ from the English ones, which read Accept and mention an offline catalogue.
TEST_F(StartPanelPresentation, AnUnknownLanguageKeepsTheDesignCaptions) {
    load({"Language=Klingon"});
    EXPECT_EQ(licenseLines(), 0);
    const std::pair<const char *, const char *> design[] = {
        {"cmdAgree", "Cancel"},
        {"cmdNotAgree", "Continue"},
        {"cmdScreen", "Screen dimensions"},
        {"lblLicensee", "Licensee"},
        {"Label1", "Thank you for choosing our digital catalogue. "},
        {"Label2", "Please accept the license agreement."},
        {"chkDoNotShowSLA", "Do not show license agreement next time"},
        {"chkSuppressScreenSizeMsg", "Suppress screen size warning"},
    };
    for (const auto &[name, caption] : design)
        EXPECT_EQ(text(name), caption) << name;
}

// The expected lines are the ones the licensee formatting in the texts test produces for the same
// fields, here read from a real user file during load.
TEST_F(StartPanelPresentation, LicenseeLinesFromTheUserInformation) {
    struct Case {
        const char *what;
        std::vector<std::string> userFile; // empty: no file
        bool shown;
        const char *line1;
        const char *line2;
    };
    const Case cases[] = {
        {"no user information file", {}, false, "", ""},
        {"the placeholder name",
         {"AddrVname=My", "AddrNname=Name", "InternalCity=Bonn", "InternalCountry=Germany"},
         false,
         "",
         ""},
        {"empty names", {"AddrVname=", "AddrNname="}, true, " ", ""},
        {"My Name with a company",
         {"AddrVname=Anna", "AddrNname=Berg", "AddrFirma=Musikhaus", "AddrZusatz=Nord", "InternalCity=Bonn",
          "InternalCountry=Germany"},
         true,
         "Anna Berg - Musikhaus Nord",
         "Bonn, Germany"},
        {"a city without a country",
         {"AddrVname=Anna", "AddrNname=Berg", "InternalCity=Bonn", "InternalCountry="},
         true,
         "Anna Berg",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The user file and state.user are both cleared first, so an earlier case's file or read
        // values cannot show through.
        std::filesystem::remove(folder.file("MVQCATU.TXT"));
        if (!c.userFile.empty())
            folder.writeLines("MVQCATU.TXT", c.userFile);
        state.user = {};
        load();
        // The licensee caption and both lines are hidden or shown together.
        for (const char *name : {"lblLicensee", "lblLine1", "lblLine2"})
            EXPECT_EQ(widget<QLabel>(name)->isHidden(), !c.shown) << name;
        EXPECT_EQ(text("lblLine1"), c.line1);
        EXPECT_EQ(text("lblLine2"), c.line2);
    }
}

TEST_F(StartPanelPresentation, ScreenDimensionsBox) {
    // The expected figures are 15 times the pixel sizes given here: 995 gives 14925 and 768 gives
    // 11520; 14925 falls short of 14940, so the German complaint and corner sentence replace the
    // preference line.
    doubles.screen.full = {995, 768};
    load({"Language=Deutsch", "LastPanelSize=Minimum"});
    QTest::mouseClick(widget<QPushButton>("cmdScreen"), Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(
        doubles.dialogs.messages[0].text,
        "Bildschirmbreite = 14925" + kLineBreak + "Bildschirmh\xF6he = 11520" + kLineBreak +
            "Ihr Bildschirmbreite (14925) ist nicht genug f\xFCr dieses Programm. Es braucht mindestens eine "
            "Breite von 14940." +
            kLineBreak + kLineBreak + "Das Hauptpanel wird linksoben im Bildschirm positioniert.");
    // A larger screen and a switch to English: the box follows the option clicked, and with no
    // complaint it ends with the Minimum preference read from the profile.
    doubles.screen.full = {1280, 1024};
    QTest::mouseClick(widget<QRadioButton>("optEnglish"), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>("cmdScreen"), Qt::LeftButton);
    // Messages accumulate in the doubles, so the second box is found at index 1.
    EXPECT_EQ(doubles.dialogs.messages[1].text, "Screen width = 19200" + kLineBreak +
                                                    "Screen height = 15360" + kLineBreak + kLineBreak +
                                                    "Your main vertical panel preference = Minimum");
}

TEST_F(StartPanelPresentation, DoubleClickOnTheLogoShowsTheProfile) {
    load();
    // Double-clicking the logo asks the process double to view the profile file in the working
    // folder.
    QTest::mouseDClick(widget<QLabel>("imaLogo"), Qt::LeftButton);
    ASSERT_EQ(doubles.processes.viewed.size(), 1u);
    EXPECT_EQ(doubles.processes.viewed[0], folder.file("MVQCATP.TXT"));
}

} // namespace
} // namespace mvq
