/*
 * Table tests for the order money rules: a percentage share rounded to the cent and then up to the
 * next five cents, postage from area, delivery kind, order value and count of other goods, the EU
 * test on an area, the tax rebate on a unit price, and the two-language postage rules text. Every
 * postage case builds its PostageChoice through the area helper from short area and delivery
 * names. Cents must hold values far past 2^31, and the large cases check that nothing overflows on
 * the way.
 */
#include "orders/postage.h"
#include "orders/shopping_texts.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// The 100% rows show the five-cent step alone: 6.01 to 6.04 go to 6.05, 6.05 stays, and 6.06 to
// 6.09 go to 6.10. The other rows show the cent rounding first, so 5.505 becomes 5.51 before it
// becomes 5.55.
TEST(PercentageTest, RoundsToTheCentThenUpToFiveCents) {
    struct Case {
        std::int64_t rate;
        Cents amount;
        Cents share;
    } cases[] = {
        {15, 4000, 600},   // 6.00 stays
        {15, 3340, 505},   // 5.01 -> 5.05
        {15, 4120, 620},   // 6.18 -> 6.20
        {15, 11999, 1800}, // 17.9985 -> 18.00
        {15, 3670, 555},   // 5.505 -> 5.51 -> 5.55 (a half cent rounds up)
        {17, 4150, 710},   // 7.055 -> 7.06 -> 7.10
        {20, 20000, 4000},
        {100, 601, 605},
        {100, 606, 610},
        {100, 602, 605},
        {100, 603, 605},
        {100, 604, 605},
        {100, 605, 605},
        {100, 609, 610},
        {15, 0, 0},
        // Far beyond 2^31 cents.
        {20, 50'000'000'000, 10'000'000'000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(percentage(c.rate, c.amount), c.share) << c.rate << "% of " << c.amount;
}

// Each known area name sets exactly one area flag, and any other name, such as "none", sets no
// area. Delivery "both" sets airmail and surface together, and "none" sets neither.
PostageChoice area(const char *which, const char *delivery) {
    PostageChoice c;
    std::string a = which, d = delivery;
    c.germany = a == "germany";
    c.europeEU = a == "eu";
    c.europeNonEU = a == "non-eu";
    c.outsideEurope = a == "outside";
    c.airmail = d == "airmail" || d == "both";
    c.surface = d == "surface" || d == "both";
    return c;
}

// Each row sits at or next to a limit. Germany charges 2.50 below 50.00 and nothing from 50.00 on.
// The EU by surface is free from 120.00, EU airmail and outside-Europe surface from 150.00, and
// outside-Europe airmail is never free. Below its limit the share is the percentage, unless a
// minimum is higher. For example, eu surface 33.40 with one other good gives 5.05, which is raised
// to the 7.95 minimum.
TEST(ComputePostageTest, EveryRuleAtAndAroundItsLimits) {
    struct Case {
        const char *area;
        const char *delivery;
        Cents value;
        std::int32_t otherGoods;
        Cents postage;
    } cases[] = {
        {"germany", "none", 4999, 0, 250},
        {"germany", "airmail", 5000, 3, 0},
        {"germany", "surface", 0, 0, 250},
        {"eu", "surface", 4000, 0, 600},
        {"eu", "surface", 3340, 1, 795},     // 5.05 below the other-goods minimum
        {"non-eu", "surface", 3340, 0, 550}, // 5.05 below the printed-matter minimum
        {"eu", "surface", 4120, 0, 620},
        {"eu", "surface", 11999, 0, 1800},
        {"eu", "surface", 12000, 0, 0},
        {"eu", "surface", 3670, 0, 555},
        {"eu", "airmail", 14999, 0, 2550}, // 25.4983 -> 25.50
        {"eu", "airmail", 15000, 2, 0},
        {"eu", "airmail", 1000, 0, 650},
        {"non-eu", "airmail", 1000, 1, 850},
        {"eu", "airmail", 4150, 0, 710},
        {"outside", "surface", 14999, 0, 2250}, // 22.4985 -> 22.50
        {"outside", "surface", 15000, 0, 0},
        {"outside", "surface", 1000, 0, 695},
        {"outside", "surface", 1000, 1, 795},
        {"outside", "airmail", 20000, 0, 4000},
        {"outside", "airmail", 1'000'000, 0, 200'000}, // never free
        {"outside", "airmail", 1000, 0, 795},
        {"eu", "none", 1000, 0, 0},
        {"outside", "none", 1000, 1, 0},
        {"none", "airmail", 1000, 0, 0},
        {"eu", "both", 1000, 0, 650}, // airmail wins
        {"outside", "both", 20000, 0, 4000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(computePostage(c.value, area(c.area, c.delivery), c.otherGoods), c.postage)
            << c.area << " " << c.delivery << " " << c.value << " other goods " << c.otherGoods;
}

// Dealers pay nothing in every area, even with airmail and other goods.
TEST(ComputePostageTest, DealersPayNothingAndLaterAreasWin) {
    for (const char *a : {"germany", "eu", "non-eu", "outside", "none"}) {
        auto choice = area(a, "airmail");
        choice.dealer = true;
        EXPECT_EQ(computePostage(100, choice, 1), 0) << a;
    }
    // Germany and outside Europe both set, with surface: 10.00 costs 6.95, the outside-Europe
    // surface charge, not Germany's 2.50.
    auto both = area("germany", "surface");
    both.outsideEurope = true;
    EXPECT_EQ(computePostage(1000, both, 0), 695);
    // An area without a delivery kind matches nothing: Germany's charge stays.
    for (const char *a : {"eu", "non-eu", "outside"}) {
        auto germanyToo = area(a, "none");
        germanyToo.germany = true;
        EXPECT_EQ(computePostage(1000, germanyToo, 0), 250) << a;
        EXPECT_EQ(computePostage(5000, germanyToo, 0), 0) << a;
    }
}

// An area with no flag set at all counts as EU.
TEST(EuTest, OnlyEuropeNonEuAndOutsideEuropeAreOutside) {
    EXPECT_TRUE(EU(area("germany", "none")));
    EXPECT_TRUE(EU(area("eu", "airmail")));
    EXPECT_TRUE(EU(area("none", "none")));
    EXPECT_FALSE(EU(area("non-eu", "surface")));
    EXPECT_FALSE(EU(area("outside", "airmail")));
}

// Tax class Reduced gives 7% and Standard 16%. For example, 7% of 7.50 is 52.5 cents, and the half
// goes away from zero to 53.
TEST(TaxRebateTest, SevenOrSixteenPercentRoundedToTheCentWithHalvesAwayFromZero) {
    struct Case {
        Cents price;
        TaxClass tax;
        Cents rebate;
    };
    // A work file may hold negative unit prices, so halves round away from
    // zero on both sides.
    const Case cases[] = {
        {1000, TaxClass::Reduced, 70},
        {1000, TaxClass::Standard, 160},
        {1000, TaxClass::None, 0},
        {50, TaxClass::Reduced, 4},     // 3.5 cents
        {-50, TaxClass::Reduced, -4},   // -3.5 cents
        {750, TaxClass::Reduced, 53},   // 52.5 cents
        {-750, TaxClass::Reduced, -53}, // -52.5 cents
        {-1250, TaxClass::Standard, -200},
        {-1234, TaxClass::Standard, -197}, // -197.44
        {-1240, TaxClass::Reduced, -87},   // -86.8
        {1234, TaxClass::Standard, 197},   // 197.44
        {3'000'000'000'00, TaxClass::Reduced, 21'000'000'000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(taxRebate(c.price, c.tax), c.rebate)
            << c.price << " cents, class " << static_cast<int>(c.tax);
}

// The two languages must match line for line over 25 lines, with blanks in the same places, so
// that the rules can be laid out the same way. Two lines are also pinned to exact bytes.
TEST(PostageRulesTextTest, BothLanguagesHaveTheSameLines) {
    auto english = postageRulesLines(Language::English);
    auto german = postageRulesLines(Language::German);
    ASSERT_EQ(english.size(), 25u);
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(english[i].empty(), german[i].empty()) << i;
    EXPECT_EQ(english[1], "Order value \x80 50.00 or over - free");
    EXPECT_EQ(german[22], "\xDC"
                          "bersee Luftpost");
}

} // namespace
} // namespace mvq
