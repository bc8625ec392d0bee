// What the start panel shows: the agreement per language, the address, the
// licensee lines, the screen dimensions message and the layout numbers.
#include "app/start_panel_texts.h"
#include "platform/system_texts.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Line separator the message functions are expected to use: a newline followed by a carriage
// return.
const std::string kLineBreak = "\n\r";

TEST(StartPanelLayout, HeightsFollowTheWorkAreaOrTheCompactForm) {
    struct Case {
        int workArea;
        bool compact;
        int panel, buttons, doNotShow, suppress, license, thankYou;
    };
    // Full form: the panel is 15 times the work area (738 gives 11070), buttons 1000 above at
    // 10070, do-not-show 600 above those, suppress 240 lower; at 800 these and the list all grow
    // by 930, while the compact form ignores the work area.
    const Case cases[] = {
        {738, false, 11070, 10070, 9470, 9710, 6010, 2100},
        {800, false, 12000, 11000, 10400, 10640, 6940, 2100},
        {738, true, 7000, 6000, 5400, 5640, 1940, 4320},
        {1200, true, 7000, 6000, 5400, 5640, 1940, 4320},
    };
    for (const auto &c : cases) {
        const StartPanelLayout layout = startPanelLayout(c.workArea, c.compact);
        SCOPED_TRACE(std::to_string(c.workArea) + (c.compact ? " compact" : ""));
        EXPECT_EQ(layout.panelHeight, c.panel);
        EXPECT_EQ(layout.buttonsTop, c.buttons);
        EXPECT_EQ(layout.doNotShowTop, c.doNotShow);
        EXPECT_EQ(layout.suppressTop, c.suppress);
        EXPECT_EQ(layout.licenseHeight, c.license);
        EXPECT_EQ(layout.thankYouTop, c.thankYou);
        // The layout records which form it was built for.
        EXPECT_EQ(layout.compact, c.compact);
    }
}

TEST(AgreementText, LinesPerLanguage) {
    const auto english = agreementLines("English");
    ASSERT_EQ(english.size(), 38u);
    EXPECT_EQ(english[0], "SOFTWARE LICENSE AGREEMENT");
    EXPECT_EQ(english[1], "");
    EXPECT_EQ(english[36], "Karlsruhe February 2005");
    EXPECT_EQ(english[37], "");
    for (const auto &line : english)
        EXPECT_LE(line.size(), 106u) << line;
    // Nine clauses, each followed by an empty line: the numbered ones start
    // at the places their line counts give.
    const std::size_t clauseStarts[] = {2, 6, 10, 13, 16, 19, 21, 28, 32};
    // Only clauses 1, 2, 5, 7 and 9 have their number prefix checked; a null entry skips that
    // clause.
    const char *numbers[] = {"1. ", "2. ", nullptr, nullptr, "5. ", nullptr, "7. ", nullptr, "9. "};
    for (std::size_t i = 0; i < 9; ++i) {
        if (numbers[i]) {
            EXPECT_EQ(english[clauseStarts[i]].rfind(numbers[i], 0), 0u) << english[clauseStarts[i]];
        }
    }
    EXPECT_EQ(english[30], "risk.");

    // German and Spanish have five lines each: a title, an empty line, one line of text, a closing
    // line and a final empty line.
    EXPECT_EQ(agreementLines("Deutsch"),
              (std::vector<std::string>{"SOFTWARE LIZENZTEXT", "", "Text fehlt, Sehe Englische version",
                                        "Karlsruhe Februar 2005", ""}));
    EXPECT_EQ(agreementLines("Castellano"),
              (std::vector<std::string>{"SOFTWARE ACUERDO DE LICENCIA", "",
                                        "Falta el texto en castellano. Vea el texto ingl\xE9s",
                                        "Karlsruhe febrero 2005", ""}));
    // Language names are matched exactly, so a lower-case english gives no lines.
    EXPECT_TRUE(agreementLines("english").empty());
    EXPECT_TRUE(agreementLines("").empty());
}

TEST(AddressText, NineLinesWithTheFixedLinesLast) {
    const auto lines = addressLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], supportedSystemsLine());
    EXPECT_EQ(lines[8], "NOT FOR MACINTOSH USERS");
    EXPECT_EQ(lines[1], "MORVANTIQUE VERLAG");
}

TEST(LicenseeLines, FollowTheUserInformation) {
    struct Case {
        const char *what;
        LicenseeFields fields;
        LicenseeLines expected;
    };
    // Builds fields for a found user file; a default LicenseeFields stands for no file and shows
    // nothing.
    auto fields = [](const char *v, const char *n, const char *firma, const char *zusatz, const char *city,
                     const char *country) {
        return LicenseeFields{true, v, n, firma, zusatz, city, country};
    };
    const Case cases[] = {
        {"no user information file", LicenseeFields{}, {false, "", ""}},
        {"the placeholder name", fields("My", "Name", "Firm", "", "Bonn", "Germany"), {false, "", ""}},
        {"only the given name is the placeholder",
         fields("My", "Namer", "", "", "", ""),
         {true, "My Namer", ""}},
        {"empty names", fields("", "", "", "", "", ""), {true, " ", ""}},
        {"no company",
         fields("Anna", "Berg", "  ", " ", "Bonn", "Germany"),
         {true, "Anna Berg", "Bonn, Germany"}},
        {"company",
         fields("Anna", "Berg", "Musikhaus", "", "Bonn", "Germany"),
         {true, "Anna Berg - Musikhaus ", "Bonn, Germany"}},
        {"second company line only",
         fields("Anna", "Berg", "", "Abt. 3", "", "Germany"),
         {true, "Anna Berg -  Abt. 3", ""}},
        {"a city without a country", fields("Anna", "Berg", "", "", "Bonn", ""), {true, "Anna Berg", ""}},
    };
    for (const auto &c : cases) {
        const LicenseeLines lines = licenseeLines(c.fields);
        EXPECT_EQ(lines.shown, c.expected.shown) << c.what;
        EXPECT_EQ(lines.line1, c.expected.line1) << c.what;
        EXPECT_EQ(lines.line2, c.expected.line2) << c.what;
    }
}

TEST(ScreenDimensionsMessage, ReportsWhatIsTooSmall) {
    const std::string fine = "Screen width = 14940" + kLineBreak + "Screen height = 11520" + kLineBreak +
                             kLineBreak + "Your main vertical panel preference = ";
    // Only a preference spelled exactly Minimum is reported as Minimum; an empty or lower-case
    // value reads as Maximum.
    EXPECT_EQ(screenDimensionsMessage(14940, 11520, Language::English, ""), fine + "Maximum");
    EXPECT_EQ(screenDimensionsMessage(14940, 11520, Language::English, "Minimum"), fine + "Minimum");
    EXPECT_EQ(screenDimensionsMessage(14940, 11520, Language::English, "minimum"), fine + "Maximum");

    // 14939 and 11519 are one below 14940 and 11520, the smallest width and height that draw no
    // complaint in these cases.
    const std::string width =
        "Your screen width (14939) is too small for this application which requires a width "
        "of 14940." +
        kLineBreak;
    const std::string height =
        "Your screen height (11519) is too small for this application which requires a "
        "height of 11595." +
        kLineBreak;
    const std::string corner = kLineBreak +
                               "The main panel will be positioned in the top left corner of the screen "
                               "which may be big enough.";
    // Each complaint adds its own line, and any complaint replaces the preference line with an
    // empty line and the corner sentence, even when the preference is Minimum.
    EXPECT_EQ(screenDimensionsMessage(14939, 11520, Language::English, ""),
              "Screen width = 14939" + kLineBreak + "Screen height = 11520" + kLineBreak + width + corner);
    EXPECT_EQ(screenDimensionsMessage(14940, 11519, Language::English, ""),
              "Screen width = 14940" + kLineBreak + "Screen height = 11519" + kLineBreak + height + corner);
    EXPECT_EQ(screenDimensionsMessage(14939, 11519, Language::English, "Minimum"),
              "Screen width = 14939" + kLineBreak + "Screen height = 11519" + kLineBreak + width + height +
                  corner);

    EXPECT_EQ(
        screenDimensionsMessage(14939, 11519, Language::German, ""),
        "Bildschirmbreite = 14939" + kLineBreak + "Bildschirmh\xF6he = 11519" + kLineBreak +
            "Ihr Bildschirmbreite (14939) ist nicht genug f\xFCr dieses Programm. Es braucht mindestens eine "
            "Breite von 14940." +
            kLineBreak +
            "Ihr Bildschirmh\xF6he (11519) ist nicht genug f\xFCr dieses Programm. Es braucht mindestens "
            "eine "
            "H\xF6he von 11595." +
            kLineBreak + kLineBreak + "Das Hauptpanel wird linksoben im Bildschirm positioniert.");
    // In German with no complaint the message also ends with the preference line.
    EXPECT_EQ(screenDimensionsMessage(19200, 16200, Language::German, "Minimum"),
              "Bildschirmbreite = 19200" + kLineBreak + "Bildschirmh\xF6he = 16200" + kLineBreak +
                  kLineBreak + "Ihre vertikale Bildschirmpreferenz = Minimum");
}

} // namespace
} // namespace mvq
