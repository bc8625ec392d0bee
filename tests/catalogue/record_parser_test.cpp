/*
 * Tests the parsing of catalogue data records. splitDataRecord cuts a line into bar-ended fields,
 * numberField and regional read codes and prices, and parseDataRecord maps the fields onto a
 * catalogue item together with an outcome that accepts or refuses the record. parseDataRecordInto
 * fills a CatalogueItemView the caller keeps between records, and its results are checked against
 * the plain split so that both agree wherever the bars fall. The record helper builds a full
 * record with a valid catalogue code and price, so each test changes only the fields it names.
 */
#include "catalogue/record_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvq {
namespace {

// A record of 28 fields as the reader passes it on: field n holds "fn",
// except the catalogue (10), the price (3.50) and those given, and the "|"
// the reader appends ends it.
std::string record(const std::vector<std::pair<int, std::string>> &fields) {
    // Field numbers start at 1, so field n is f[n - 1]. f[0] and f[11] hold catalogue 10 and price
    // 3.50, so a record is Accepted unless a test overrides them.
    std::vector<std::string> f(28);
    for (int n = 1; n <= 28; ++n)
        f[n - 1] = "f" + std::to_string(n);
    f[0] = "10";
    f[11] = "3.50";
    // A field named twice keeps the later text.
    for (const auto &[n, text] : fields)
        f[n - 1] = text;
    std::string r;
    for (const auto &field : f)
        r += field + "|";
    return r;
}

TEST(SplitDataRecord, FieldsLoseTrailingBlanksOnlyAndArePaddedTo28) {
    // Trailing blanks go but leading ones stay, as "  10" shows. "|||" gives empty fields 3 and 4,
    // and the vector is padded with empty fields up to 28.
    auto f = splitDataRecord("  10  |a b  |||last  |");
    ASSERT_EQ(f.size(), 28u);
    EXPECT_EQ(f[0], "  10");
    EXPECT_EQ(f[1], "a b");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[4], "last");
    EXPECT_EQ(f[5], "");
}

TEST(SplitDataRecord, TextAfterTheLastBarIsNoField) {
    // "tail without bar" is dropped after "x". A line with no bar at all gives only empty fields.
    auto f = splitDataRecord("10|x|tail without bar");
    EXPECT_EQ(f[1], "x");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(splitDataRecord("no bar at all")[0], "");
}

TEST(SplitDataRecord, KeepsFieldsBeyond28) {
    // Thirty fields stay thirty: the size is the larger of the field count and 28.
    std::string r;
    for (int n = 1; n <= 30; ++n)
        r += std::to_string(n) + "|";
    auto f = splitDataRecord(r);
    ASSERT_EQ(f.size(), 30u);
    EXPECT_EQ(f[27], "28");
}

TEST(SplitDataRecord, EveryFieldLengthAndBytesNextToABar) {
    // Fields of every length up to 19 are read eight bytes at a time and
    // then byte by byte; bytes a bit away from "|", high bytes and zero
    // bytes must never pass for one.
    const std::string fillers[] = {
        "}}}}}}}}}}}}}}}}}}}", "\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC",
        std::string(19, '\0'),
        "\xFF\x7D\x7E\x7B\x3C\xFC\x6C\x01\x80\xFF\x7D\x7E\x7B\x3C\xFC\x6C\x01\x80\xFF"};
    for (const std::string &filler : fillers) {
        // Field n holds the first n bytes of the filler, for lengths 0 to 19. The whole filler
        // follows without a bar, so field 20 must be empty and the rest padded.
        std::vector<std::string> expected;
        std::string record;
        for (std::size_t length = 0; length < 20; ++length) {
            expected.push_back(filler.substr(0, length));
            record += expected.back() + "|";
        }
        const auto fields = splitDataRecord(record + filler);
        ASSERT_EQ(fields.size(), 28u);
        for (std::size_t n = 0; n < expected.size(); ++n)
            EXPECT_EQ(fields[n], expected[n]) << "field " << n;
        EXPECT_EQ(fields[20], ""); // the text after the last bar is no field
    }
}

TEST(NumberField, DigitsAloneWithin16Bits) {
    const struct {
        const char *field;
        std::int16_t value;
    } cases[] = {
        {"", 0},
        {"7", 7},
        {"0012", 12},
        {"32767", 32767},
        {"32768", 0},
        {"65537", 0},
        {"99999999999999999999999", 0},
        {"12a", 0},
        {"1O", 0},
        {" 12", 0},
        {"-5", 0},
        {"+5", 0},
        {"1.5", 0},
        {"1 2", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(numberField(c.field), c.value);
    }
}

TEST(Regional, FirstPeriodBecomesACommaOnlyOnACommaMachine) {
    const struct {
        const char *price;
        bool decimalComma;
        const char *result;
    } cases[] = {
        {"12.50", false, "12.50"}, {"12.50", true, "12,50"}, {"1.234.50", true, "1,234.50"},
        {"12", true, "12"},        {"", true, ""},           {"12,50", false, "12,50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.price) + (c.decimalComma ? " comma" : " period"));
        EXPECT_EQ(regional(c.price, c.decimalComma), c.result);
    }
}

TEST(ParseDataRecord, CatalogueFieldDecidesTheOutcome) {
    const struct {
        const char *field1;
        RecordOutcome outcome;
    } cases[] = {
        {"10", RecordOutcome::Accepted},
        {"20", RecordOutcome::Accepted},
        {"30", RecordOutcome::Accepted},
        {"40", RecordOutcome::Accepted},
        {"50", RecordOutcome::Accepted},
        {"60", RecordOutcome::Accepted},
        {"010", RecordOutcome::Accepted},
        {"10   ", RecordOutcome::Accepted}, // trailing blanks are not part of a field
        {"15", RecordOutcome::InvalidCatalogue},
        {"0", RecordOutcome::InvalidCatalogue},
        {"70", RecordOutcome::InvalidCatalogue},
        {"65546", RecordOutcome::InvalidCatalogue}, // 10 in 16 bits, but not 10
        {"99999999999999999999999", RecordOutcome::InvalidCatalogue},
        {"1O", RecordOutcome::NonNumericCatalogue},
        {"", RecordOutcome::NonNumericCatalogue},
        {" 10", RecordOutcome::NonNumericCatalogue},
        {"-10", RecordOutcome::NonNumericCatalogue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field1);
        auto parsed = parseDataRecord(record({{1, c.field1}}), false);
        EXPECT_EQ(parsed.outcome, c.outcome);
    }
}

TEST(ParseDataRecord, FieldsGoWhereTheyBelong) {
    // Fields map as follows: 1 catalogue, 3 item number, 4 name supplement, 5 title, 7 product, 8
    // subject, 9 instrumentation, 10 edition, 12 price, 13 pages, 14 publisher, 15 category, 16
    // date, 17 style, 18 grade, 19 weight, 21 contents, 26 VAT class and 28 name. Fields 2, 6 and
    // 11 still hold their "fn" text but are checked nowhere.
    auto item = parseDataRecord(record({{1, "20"},
                                        {7, "12"},
                                        {8, "76"},
                                        {12, "14.95"},
                                        {13, "48"},
                                        {15, "4"},
                                        {16, "1999"},
                                        {17, "3"},
                                        {18, "5"},
                                        {19, "110"},
                                        {26, "2"}}),
                                false)
                    .item;
    EXPECT_EQ(item.catalogueCode, 20);
    EXPECT_EQ(item.itemNumber, "f3");
    EXPECT_EQ(item.nameSupplement, "f4");
    EXPECT_EQ(item.title, "f5");
    EXPECT_EQ(item.productCode, 12);
    EXPECT_EQ(item.subjectCode, 76);
    EXPECT_EQ(item.instrumentation, "f9");
    EXPECT_EQ(item.edition, "f10");
    EXPECT_EQ(item.price, "14.95");
    EXPECT_EQ(item.pageCount, 48);
    EXPECT_EQ(item.publisher, "f14");
    EXPECT_EQ(item.categoryCode, 4);
    EXPECT_EQ(item.publicationDate, 1999);
    EXPECT_EQ(item.styleCode, 3);
    EXPECT_EQ(item.gradeCode, 5);
    EXPECT_EQ(item.weight, "110");
    EXPECT_EQ(item.contents, "f21");
    EXPECT_EQ(item.vatClass, 2);
    EXPECT_EQ(item.name, "f28");
}

TEST(ParseDataRecord, FieldsAreFoundWhereverTheirBarsFall) {
    // The bars are found 64 bytes at a time and the record's last bytes on
    // their own: a first text of every length from 0 to 130 moves every
    // later bar across those steps. Bytes near "|", high bytes, zero bytes
    // and trailing blanks must be read as the plain split reads them.
    const std::string fillers[] = {
        "}}}}}}}}}}}}}}}}}}}}}}}", std::string(23, '\xFC'), std::string(23, '\0'),
        "\xFF\x7D\x7E\x7B\x3C\xFC\x6C\x01\x80\xFF\x7D\x7E\x7B\x3C\xFC\x6C\x01\x80\xFF  "};
    CatalogueItemView item; // kept from record to record, as the load keeps it
    for (const std::string &filler : fillers)
        for (std::size_t shift = 0; shift <= 130; ++shift) {
            std::string first;
            for (std::size_t i = 0; i < shift; ++i)
                first += filler[i % filler.size()];
            // The other fields take lengths from shift modulo 7, 11, 5, 23 and 3, so their bars
            // move at other rates than the first field's. Field 9 ends in two blanks, which the
            // split trims.
            const std::string r = record({{3, first},
                                          {4, filler.substr(0, shift % 7)},
                                          {5, "t" + filler.substr(0, shift % 11)},
                                          {9, "i" + filler.substr(0, shift % 5) + "  "},
                                          {21, filler + filler.substr(0, shift % 23)},
                                          {28, "n" + filler.substr(0, shift % 3)}});
            const auto fields = splitDataRecord(r);
            // Because item carries over from record to record, every checked field must be written
            // anew each time. The name becoming empty when the final bar is missing shows a stale
            // name is not kept.
            ASSERT_EQ(parseDataRecordInto(r, item), RecordOutcome::Accepted) << shift;
            EXPECT_EQ(item.itemNumber, fields[2]) << shift;
            EXPECT_EQ(item.nameSupplement, fields[3]) << shift;
            EXPECT_EQ(item.title, fields[4]) << shift;
            EXPECT_EQ(item.instrumentation, fields[8]) << shift;
            EXPECT_EQ(item.edition, fields[9]) << shift;
            EXPECT_EQ(item.price, fields[11]) << shift;
            EXPECT_EQ(item.publisher, fields[13]) << shift;
            EXPECT_EQ(item.weight, fields[18]) << shift;
            EXPECT_EQ(item.contents, fields[20]) << shift;
            EXPECT_EQ(item.name, fields[27]) << shift;
            // Without the "|" the reader appends, the name is text after the
            // last bar: no field.
            ASSERT_EQ(parseDataRecordInto(std::string_view(r).substr(0, r.size() - 1), item),
                      RecordOutcome::Accepted);
            EXPECT_EQ(item.name, "") << shift;
        }
}

TEST(ParseDataRecord, EmptyOrBlankTextsGetTheirPlaceholders) {
    for (const char *empty : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + empty + "'");
        // Blanks alone count as empty because trailing blanks are stripped. Title,
        // instrumentation, edition and publisher get their placeholder text; item number,
        // supplement, weight, contents and name stay empty.
        auto item = parseDataRecord(record({{3, empty},
                                            {4, empty},
                                            {5, empty},
                                            {9, empty},
                                            {10, empty},
                                            {14, empty},
                                            {19, empty},
                                            {21, empty},
                                            {28, empty}}),
                                    false)
                        .item;
        EXPECT_EQ(item.title, "(no title)");
        EXPECT_EQ(item.instrumentation, "(no instrumentation)");
        EXPECT_EQ(item.edition, "(no edition)");
        EXPECT_EQ(item.publisher, "(no publisher)");
        EXPECT_EQ(item.itemNumber, "");
        EXPECT_EQ(item.nameSupplement, "");
        EXPECT_EQ(item.weight, "");
        EXPECT_EQ(item.contents, "");
        EXPECT_EQ(item.name, "");
    }
    // Leading blanks stay; only trailing ones go.
    EXPECT_EQ(parseDataRecord(record({{5, "  Sonata  "}}), false).item.title, "  Sonata");
}

TEST(ParseDataRecord, NumbersThatAreNotAllDigitsGiveZero) {
    // Numeric fields follow numberField's rule: "40000" is beyond 16 bits, " 5" has a leading
    // blank and "1999.5" has a period, so each gives 0.
    auto item =
        parseDataRecord(
            record({{7, "12a"}, {8, "40000"}, {13, " 5"}, {16, "1999.5"}, {17, "x"}, {18, ""}, {26, "1 "}}),
            false)
            .item;
    EXPECT_EQ(item.productCode, 0);
    EXPECT_EQ(item.subjectCode, 0);
    EXPECT_EQ(item.pageCount, 0);
    EXPECT_EQ(item.publicationDate, 0);
    EXPECT_EQ(item.styleCode, 0);
    EXPECT_EQ(item.gradeCode, 0);
    EXPECT_EQ(item.vatClass, 1); // the trailing blank is removed with the field
}

TEST(ParseDataRecord, FiveFieldsAreAnItemWithoutPrice) {
    // The five fields end before the price field, which is read as empty. The record is then
    // accepted without a price: price "0", placeholders for the missing texts, and code 0.
    auto parsed = parseDataRecord("10|x|MV100|supp|Sonata|", false);
    EXPECT_EQ(parsed.outcome, RecordOutcome::AcceptedWithoutPrice);
    EXPECT_EQ(parsed.item.price, "0");
    EXPECT_EQ(parsed.item.title, "Sonata");
    EXPECT_EQ(parsed.item.instrumentation, "(no instrumentation)");
    EXPECT_EQ(parsed.item.edition, "(no edition)");
    EXPECT_EQ(parsed.item.publisher, "(no publisher)");
    EXPECT_EQ(parsed.item.productCode, 0);
    EXPECT_EQ(parsed.item.gradeCode, 0);
    EXPECT_EQ(parsed.item.name, "");
}

TEST(ParseDataRecord, PriceFollowsTheDecimalSeparator) {
    // With decimalComma the price comes back in regional form. A blank price trims to empty and
    // gives AcceptedWithoutPrice with "0", whatever the separator.
    EXPECT_EQ(parseDataRecord(record({{12, "12.50"}}), true).item.price, "12,50");
    EXPECT_EQ(parseDataRecord(record({{12, "12.50"}}), false).item.price, "12.50");
    auto blank = parseDataRecord(record({{12, "   "}}), true);
    EXPECT_EQ(blank.outcome, RecordOutcome::AcceptedWithoutPrice);
    EXPECT_EQ(blank.item.price, "0");
}

// Only prices the shopping list's price column and the order file both hold
// as they are come in; any other is refused with a log line, never read as
// a different amount.
TEST(ParseDataRecord, APriceThatCannotBeShownAsWrittenRefusesTheRecord) {
    // Accepted prices are digits with no sign, optionally followed by a period and one or two
    // digits, and below 10000000. Leading zeros and leading blanks are allowed, so "0009999999.99"
    // passes while "10000000" fails. Commas, exponents, hex, inf, nan, a bare or leading period, a
    // third decimal and inner blanks are refused.
    const struct {
        const char *price;
        bool accepted;
    } cases[] = {
        {"12.50", true},     {"12.5", true},         {"12", true},           {"0", true},
        {"0.00", true},      {"  12.50", true},      {"9999999.99", true},   {"0009999999.99", true},
        {"10000000", false}, {"10000000.00", false}, {"99999999.90", false}, {"-5.00", false},
        {"+5.00", false},    {"12,50", false},       {"1e308", false},       {"1E3", false},
        {"12.505", false},   {"12.", false},         {".50", false},         {"1.234.50", false},
        {"12 50", false},    {"12.5x", false},       {"inf", false},         {"nan", false},
        {"0x1p3", false},    {"\xB2", false},
    };
    // Each price is checked both through isValidPrice and inside a full record, so parseDataRecord
    // must refuse exactly what isValidPrice refuses, with InvalidPrice.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(isValidPrice(c.price), c.accepted);
        auto parsed = parseDataRecord(record({{12, c.price}}), false);
        EXPECT_EQ(parsed.outcome, c.accepted ? RecordOutcome::Accepted : RecordOutcome::InvalidPrice);
    }
    // The log text ends with "= " so a record number can follow it.
    EXPECT_STREQ(loadLogMessage(RecordOutcome::InvalidPrice),
                 "Article with an invalid price. Record number = ");
}

} // namespace
} // namespace mvq
