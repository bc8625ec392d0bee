#include "catalogue/record_parser.h"

#include "catalogue/bar_mask.h"
#include "platform/text_util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace mvq {
namespace {

// Hands each field to take, trailing blanks removed, until `limit` fields
// were taken, and returns how many it took; text after the last "|" is not
// a field. The bars of 64 bytes
// are found at once and then taken one by one, so that a field's length is
// no branch to mispredict.
template <typename Take> std::size_t eachField(std::string_view record, std::size_t limit, Take take) {
    const char *const data = record.data();
    const std::size_t size = record.size();
    std::size_t n = 0;
    std::size_t start = 0; // where the next field starts
    for (std::size_t chunk = 0; chunk < size && n < limit; chunk += 64) {
        std::uint64_t bars = barMask(data + chunk, std::min<std::size_t>(64, size - chunk));
        while (bars != 0 && n < limit) {
            const std::size_t bar = chunk + static_cast<std::size_t>(std::countr_zero(bars));
            bars &= bars - 1;
            std::size_t end = bar;
            if (end > start && data[end - 1] == ' ') [[unlikely]] // fields seldom end in blanks
                end = start + trimRightBlanksView({data + start, end - start}).size();
            take(n++, std::string_view(data + start, end - start));
            start = bar + 1;
        }
    }
    return n;
}

// The first 28 fields of a record as views into it; missing fields are
// empty. Only the fields found are written: clearing all 28 first was a
// tenth of the record's reading.
class RecordFields {
public:
    explicit RecordFields(std::string_view record) {
        count_ = eachField(record, spans_.size(), [this](std::size_t n, std::string_view field) {
            spans_[n] = {field.data(), field.size()};
        });
    }
    // Field n, counted from 1.
    std::string_view operator()(int n) const {
        const auto at = static_cast<std::size_t>(n - 1);
        return at < count_ ? std::string_view(spans_[at].data, spans_[at].size) : std::string_view();
    }

private:
    struct Span {
        const char *data;
        std::size_t size;
    };
    std::array<Span, kDataFieldCount> spans_; // the first count_ are set
    std::size_t count_ = 0;
};

bool isBlank(std::string_view field) {
    return field.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view textOr(std::string_view field, std::string_view placeholder) {
    return isBlank(field) ? placeholder : field;
}

} // namespace

std::vector<std::string> splitDataRecord(std::string_view record) {
    std::vector<std::string> fields;
    fields.reserve(kDataFieldCount + 1);
    eachField(record, record.size() + 1,
              [&fields](std::size_t, std::string_view field) { fields.emplace_back(field); });
    if (fields.size() < kDataFieldCount)
        fields.resize(kDataFieldCount);
    return fields;
}

const char *loadLogMessage(RecordOutcome outcome) {
    switch (outcome) {
    case RecordOutcome::NonNumericCatalogue:
        return "Article with non-numeric catalog. Record number = ";
    case RecordOutcome::InvalidCatalogue:
        return "Article with invalid catalog. Record number = ";
    case RecordOutcome::AcceptedWithoutPrice:
        return "Article without a price. Assumed zero. Record number = ";
    case RecordOutcome::InvalidPrice:
        return "Article with an invalid price. Record number = ";
    case RecordOutcome::Accepted:
        break;
    }
    return "";
}

std::int16_t numberField(std::string_view field) {
    // Digits beyond the 16-bit range cannot be held; such a field counts as
    // no number, like one with a letter in it.
    std::int32_t value = 0;
    for (char c : field) {
        const auto digit = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - '0');
        if (digit > 9)
            return 0;
        value = value * 10 + digit;
        if (value > 32767)
            return 0;
    }
    return static_cast<std::int16_t>(value);
}

bool isValidPrice(std::string_view field) {
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    while (i + 1 < field.size() && field[i] == '0' && field[i + 1] >= '0' && field[i + 1] <= '9')
        ++i; // leading zeros count for nothing
    std::size_t euroDigits = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        ++euroDigits;
    if (euroDigits == 0 || euroDigits > 7)
        return false;
    if (i == field.size())
        return true;
    if (field[i] != '.')
        return false;
    const std::size_t decimals = field.size() - i - 1;
    return (decimals == 1 || decimals == 2) && isAllDigits(field.substr(i + 1));
}

std::string regional(std::string price, bool decimalComma) {
    if (decimalComma) {
        auto period = price.find('.');
        if (period != std::string::npos)
            price[period] = ',';
    }
    return price;
}

RecordOutcome parseDataRecordInto(std::string_view record, CatalogueItemView &item) {
    const RecordFields field(record);

    if (!isAllDigits(field(1)))
        return RecordOutcome::NonNumericCatalogue;
    auto code = digitsValue(field(1));
    if (!code || !isCatalogueCode(*code))
        return RecordOutcome::InvalidCatalogue;

    item.catalogueCode = static_cast<std::int16_t>(*code);
    item.itemNumber = field(3);
    item.nameSupplement = field(4);
    item.title = textOr(field(5), "(no title)");
    item.productCode = numberField(field(7));
    item.subjectCode = numberField(field(8));
    item.instrumentation = textOr(field(9), "(no instrumentation)");
    item.edition = textOr(field(10), "(no edition)");
    item.pageCount = numberField(field(13));
    item.publisher = textOr(field(14), "(no publisher)");
    item.categoryCode = numberField(field(15));
    item.publicationDate = numberField(field(16));
    item.styleCode = numberField(field(17));
    item.gradeCode = numberField(field(18));
    item.weight = field(19);
    item.contents = field(21);
    item.vatClass = numberField(field(26));
    item.name = field(28);

    // The regional separator keeps a price's length, so an empty price field
    // is the one that gets the substitute.
    if (field(12).empty()) {
        item.price = "0";
        return RecordOutcome::AcceptedWithoutPrice;
    }
    if (!isValidPrice(field(12)))
        return RecordOutcome::InvalidPrice;
    item.price = field(12);
    return RecordOutcome::Accepted;
}

ParsedRecordView parseDataRecordView(std::string_view record) {
    ParsedRecordView parsed;
    parsed.outcome = parseDataRecordInto(record, parsed.item);
    return parsed;
}

ParsedRecord parseDataRecord(std::string_view record, bool decimalComma) {
    const ParsedRecordView view = parseDataRecordView(record);
    ParsedRecord parsed;
    parsed.outcome = view.outcome;
    if (view.outcome != RecordOutcome::Accepted && view.outcome != RecordOutcome::AcceptedWithoutPrice)
        return parsed;
    const CatalogueItemView &from = view.item;
    CatalogueItem &item = parsed.item;
    item.catalogueCode = from.catalogueCode;
    item.itemNumber = from.itemNumber;
    item.nameSupplement = from.nameSupplement;
    item.title = from.title;
    item.productCode = from.productCode;
    item.subjectCode = from.subjectCode;
    item.instrumentation = from.instrumentation;
    item.edition = from.edition;
    item.pageCount = from.pageCount;
    item.publisher = from.publisher;
    item.categoryCode = from.categoryCode;
    item.publicationDate = from.publicationDate;
    item.styleCode = from.styleCode;
    item.gradeCode = from.gradeCode;
    item.weight = from.weight;
    item.contents = from.contents;
    item.vatClass = from.vatClass;
    item.name = from.name;
    item.price = regional(std::string(from.price), decimalComma);
    return parsed;
}

} // namespace mvq
