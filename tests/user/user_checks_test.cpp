/*
 * Tests the checks run when the user panel returns: in a table of cases, each case changes one
 * passing individual and expects the first failing check's English and German text, or no failure.
 * Further tests cover which typed text the file's code page can store, the message naming a field
 * that cannot be stored, and how selecting a panel option clears only the other options of its
 * group.
 */
#include "user/user_checks.h"
#include "user/user_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace mvq {
namespace {

// An individual whose every field passes.
UserPanelValues goodIndividual() {
    // txtZip and txtCountryCode stay empty; the all-pass case shows the checks need neither.
    UserPanelValues v;
    v.txtFirstName = "Anna";
    v.txtLastName = "Beispiel";
    v.txtStreet = "Lindenweg 4";
    v.txtCountry = "Germany";
    v.txtCity = "Freiburg";
    v.txtTelephone = "0761 1234";
    v.txtEmail = "anna@example.org";
    v.optIndividual = true;
    v.cmbCard = "Visa";
    v.txt361 = "4111";
    v.txt362 = "1111";
    v.txt363 = "1111";
    v.txt364 = "1111";
    v.txt365 = "09";
    v.txt366 = "2029";
    v.txtNameOnCard = "A Beispiel";
    v.txtCheckValue = "123";
    return v;
}

// german nullptr means the German text equals the English one; english nullptr means every check
// passes.
struct CheckCase {
    const char *what;
    std::function<void(UserPanelValues &)> change;
    const char *english; // nullptr: passes
    const char *german;  // nullptr: the same as English
};

class ReturnChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReturnChecks, FirstFailingCheckGivesItsMessage) {
    const auto &c = GetParam();
    auto values = goodIndividual();
    c.change(values);
    // Only the first failing check counts, so a case with two faults shows which check runs first.
    const auto failure = firstFailingCheck(values);
    auto inWords = [&failure](Language language) {
        return failure ? std::optional(userCheckText(*failure, language)) : std::nullopt;
    };
    auto english = inWords(Language::English);
    auto german = inWords(Language::German);
    // For an expected pass no text may come out; a text that does is printed.
    if (!c.english) {
        EXPECT_FALSE(english) << c.what << ": " << english.value_or("");
        return;
    }
    ASSERT_TRUE(english) << c.what;
    EXPECT_EQ(*english, c.english) << c.what;
    ASSERT_TRUE(german) << c.what;
    EXPECT_EQ(*german, c.german ? c.german : c.english) << c.what;
}

// Messages shared by several cases; kAt is the same text in both languages, so the cases using it
// give no German.
const char *const kNames = "Missing first name or last name.";
const char *const kAddress = "Missing street, country, or city.";
const char *const kContact = "Missing telephone or email address.";
const char *const kAt = "Email address does not contain @ / Emailadresse hat kein @";

// Each case starts from goodIndividual, so only its change can fail; the cases show names checked
// before address, and the card checks before the e-mail's @.
INSTANTIATE_TEST_SUITE_P(
    Table, ReturnChecks,
    ::testing::Values(
        CheckCase{"all pass", [](auto&) {}, nullptr, nullptr},
        CheckCase{"blank given name", [](auto& v) { v.txtFirstName = "   "; }, kNames, "Vorname oder Name fehlt."},
        CheckCase{"empty family name", [](auto& v) { v.txtLastName = ""; }, kNames, "Vorname oder Name fehlt."},
        CheckCase{"names before address",
                  [](auto& v) {
                      v.txtFirstName = "";
                      v.txtStreet = "";
                  },
                  kNames, "Vorname oder Name fehlt."},
        CheckCase{"blank city", [](auto& v) { v.txtCity = " "; }, kAddress,
                  "Stra\xDF"
                  "e, Land, oder Ort fehlt."},
        CheckCase{"no telephone", [](auto& v) { v.txtTelephone = ""; }, kContact,
                  "Telefon oder Emailadresse fehlt."},
        CheckCase{"second group of three digits with Visa", [](auto& v) { v.txt362 = "111"; },
                  "Second part of card number not four digits.", nullptr},
        CheckCase{"second group of three digits with Amex",
                  [](auto& v) {
                      // With Amex the second group may have three digits and the year two, since
                      // this case passes.
                      v.cmbCard = "Amex";
                      v.txt362 = "111";
                      v.txt366 = "29";
                  },
                  nullptr, nullptr},
        CheckCase{"Amex group must still be digits",
                  [](auto& v) {
                      // Amex still needs four digits in the first group: an empty one fails.
                      v.cmbCard = "Amex";
                      v.txt361 = "";
                  },
                  "First part of card number not four digits.", nullptr},
        CheckCase{"third group with a blank", [](auto& v) { v.txt363 = "111 "; },
                  "Third part of card number not four digits.", nullptr},
        CheckCase{"fourth group of five digits", [](auto& v) { v.txt364 = "11111"; },
                  "Fourth part of card number not four digits.", nullptr},
        CheckCase{"month 1", [](auto& v) { v.txt365 = "1"; }, "Month part of card validity not two digits.",
                  nullptr},
        CheckCase{"month 13 is only tested for two digits", [](auto& v) { v.txt365 = "13"; }, nullptr, nullptr},
        CheckCase{"year of two digits", [](auto& v) { v.txt366 = "29"; },
                  "Year part of card validity not four digits.", nullptr},
        CheckCase{"card type visa in small letters",
                  [](auto& v) {
                      // visa fails where Visa and Master pass, so the type's first letter must be
                      // a capital V, M or A; an empty type fails too.
                      v.cmbCard = "visa";
                      // lower-case "a" does not lift the four-digit rule either
                  },
                  "Type of card not V, M, or A.", nullptr},
        CheckCase{"card type empty", [](auto& v) { v.cmbCard = ""; }, "Type of card not V, M, or A.", nullptr},
        CheckCase{"card type Master", [](auto& v) { v.cmbCard = "Master"; }, nullptr, nullptr},
        CheckCase{"blank card holder", [](auto& v) { v.txtNameOnCard = "  "; }, "Missing card holder name.",
                  nullptr},
        CheckCase{"check value 12", [](auto& v) { v.txtCheckValue = "12"; },
                  "Check value not three or four characters.", nullptr},
        CheckCase{"check value 12a", [](auto& v) { v.txtCheckValue = "12a"; }, "Check value not numeric.",
                  nullptr},
        CheckCase{"check value of four digits", [](auto& v) { v.txtCheckValue = "1234"; }, nullptr, nullptr},
        CheckCase{"e-mail without @ comes after the card checks",
                  [](auto& v) {
                      // With both a short check value and no @, the check value's message comes
                      // first.
                      v.txtEmail = "anna.example.org";
                      v.txtCheckValue = "12";
                  },
                  "Check value not three or four characters.", nullptr},
        CheckCase{"e-mail without @", [](auto& v) { v.txtEmail = "anna.example.org"; }, kAt, nullptr},
        CheckCase{"dealer skips every card check",
                  [](auto& v) {
                      // A dealer passes with a bad card group, no card type and no check value.
                      v.optIndividual = false;
                      v.optDealer = true;
                      v.txt361 = "x";
                      v.cmbCard = "";
                      v.txtCheckValue = "";
                  },
                  nullptr, nullptr},
        CheckCase{"dealer still needs @",
                  [](auto& v) {
                      // The e-mail's @ is checked for dealers too.
                      v.optIndividual = false;
                      v.optDealer = true;
                      v.txtEmail = "x";
                  },
                  kAt, nullptr},
        CheckCase{"empty country code does not stop Return", [](auto& v) { v.txtCountryCode = ""; }, nullptr,
                  nullptr}));

struct StorableCase {
    const char *typed;
    bool storable;
};

class StorableText : public ::testing::TestWithParam<StorableCase> {};

// storableText answers the text in the file's code page, or nothing: ß and € fit, Ł and an emoji
// do not, line breaks are refused, and a lone 0xFF byte, not UTF-8, is refused.
TEST_P(StorableText, RefusesLineBreaksAndCharactersOutsideTheCodePage) {
    auto text = storableText(GetParam().typed);
    EXPECT_EQ(text.has_value(), GetParam().storable) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Texts, StorableText,
                         ::testing::Values(StorableCase{"Stra\xC3\x9F"
                                                        "e",
                                                        true},                   // ß
                                           StorableCase{"\xE2\x82\xAC 5", true}, // €
                                           StorableCase{"", true},
                                           StorableCase{"\xC5\x81\xC3\xB3\x64\xC5\xBA", false}, // Łódź
                                           StorableCase{"\xF0\x9F\x98\x80", false},             // an emoji
                                           StorableCase{"line\nbreak", false},
                                           StorableCase{"carriage\rreturn", false}, StorableCase{"?", true},
                                           StorableCase{"\xFF", false})); // not UTF-8

TEST(StorableText, GivesTheCodePageBytes) {
    // ß, C3 9F in UTF-8, comes back as the single byte DF; the literals are split so the e is not
    // read into the hex escape.
    EXPECT_EQ(storableText("Stra\xC3\x9F"
                           "e")
                  .value(),
              "Stra\xDF"
              "e");
}

TEST(UnstorableFieldMessage, NamesTheFieldInTheLanguage) {
    // The field is named by its caption in the language, in code-page bytes for German: txtStreet
    // is Street or Straße.
    EXPECT_NE(unstorableFieldMessage("txtStreet", Language::English).find("\"Street\""), std::string::npos);
    EXPECT_NE(unstorableFieldMessage("txtStreet", Language::German)
                  .find("\"Stra\xDF"
                        "e\""),
              std::string::npos);
}

TEST(PanelOptions, SelectingOneDeselectsItsGroupOnly) {
    UserPanelValues v;
    v.optEuropeEU = true;
    v.optFastest = true;
    // Selecting ROW clears Europe EU of its own group but leaves Fastest, which belongs to another
    // group.
    selectPanelOption(v, "optROW", true);
    EXPECT_TRUE(v.optROW);
    EXPECT_FALSE(v.optEuropeEU);
    EXPECT_TRUE(v.optFastest);
    selectPanelOption(v, "optROW", false);
    EXPECT_FALSE(v.optROW);
    // Clearing ROW selects nothing else, leaving its group with no option set.
    EXPECT_FALSE(v.optEuropeEU) << "deselecting leaves the group empty";
    // The lookups are typed: an option name yields no text field and a text name no option field,
    // while txtKonto is a text field.
    EXPECT_EQ(panelTextField(v, "optROW"), nullptr);
    EXPECT_EQ(panelOptionField(v, "txtCity"), nullptr);
    ASSERT_NE(panelTextField(v, "txtKonto"), nullptr);
}

} // namespace
} // namespace mvq
