// The start panel's captions follow the language read from the profile; an
// unknown language selects no option and keeps the design captions.
#include "app/panels/start_panel.h"
#include "platform/qt/qstring_convert.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

// The last case's language has a trailing space and matches no language, so it gets the design
// captions (Cancel, Continue, the digital catalogue) and no option is checked.
TEST(StartPanelCaptions, FollowTheLanguageOfTheProfile) {
    struct Case {
        const char *language;
        const char *option; // the option selected, or nullptr for none
        const char *cancel;
        const char *accept;
        const char *thankYou;
    };
    const Case cases[] = {
        {"English", "optEnglish", "Cancel", "Accept", "Thank you for choosing our offline catalogue."},
        {"Deutsch", "optGerman", "Abbruch", "Weiter",
         "Vielen Dank da\xDF Sie unseren Offline-Katalog gew\xE4hlt haben."},
        {"Castellano", "optSpanish", "Cancelar", "Acceptar",
         "Gracias para seleccionar nuestro cat\xE1logo offline."},
        {"Deutsch ", nullptr, "Cancel", "Continue", "Thank you for choosing our digital catalogue. "},
    };
    // Each case builds its own folder, doubles and state, so nothing written or read in an earlier
    // case carries into the next.
    for (const auto &c : cases) {
        test::TempFolder folder;
        test::TestPlatform doubles;
        AppState state;
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
        std::filesystem::create_directory(state.installation.orderFolder);
        // The profile also names the order folder created just above; the profile tests show that
        // a run with an existing, named order folder raises no message.
        folder.writeLines("MVQCATP.TXT",
                          {std::string("Language=") + c.language, "MyOrderFolder=" + folder.file("orders")});

        StartPanel panel(state, doubles.platform);
        panel.startPanelLoad();
        EXPECT_EQ(fromQString(panel.findChild<QPushButton *>("cmdAgree")->text()), c.cancel) << c.language;
        EXPECT_EQ(fromQString(panel.findChild<QPushButton *>("cmdNotAgree")->text()), c.accept) << c.language;
        EXPECT_EQ(fromQString(panel.findChild<QLabel *>("Label1")->text()), c.thankYou) << c.language;
        // Exactly the case's option must be checked and the other two not; with a null option all
        // three must stay unchecked.
        for (const char *option : {"optEnglish", "optGerman", "optSpanish"})
            EXPECT_EQ(panel.findChild<QRadioButton *>(option)->isChecked(),
                      c.option && std::string(c.option) == option)
                << c.language << " " << option;
        // Loading copies the language verbatim into the settings, so even the unmatched value with
        // its trailing space is kept.
        EXPECT_EQ(state.settings.Language, c.language) << "the value read stays";
    }
}
