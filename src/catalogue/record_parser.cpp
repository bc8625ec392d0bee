#include "catalogue/record_parser.h"

#include "platform/text_util.h"

namespace mvq {
namespace {

std::string textOr(std::string field, const char* placeholder) {
    if (trimBlanks(field).empty())
        return placeholder;
    return field;
}

} // namespace

std::vector<std::string> splitDataRecord(std::string_view record) {
    std::vector<std::string> fields;
    fields.reserve(kDataFieldCount + 1);
    std::size_t start = 0;
    while (true) {
        std::size_t bar = record.find('|', start);
        if (bar == std::string_view::npos)
            break;
        fields.push_back(trimRightBlanks(record.substr(start, bar - start)));
        start = bar + 1;
    }
    if (fields.size() < kDataFieldCount)
        fields.resize(kDataFieldCount);
    return fields;
}

const char* loadLogMessage(RecordOutcome outcome) {
    switch (outcome) {
    case RecordOutcome::NonNumericCatalogue:
        return "Article with non-numeric catalog. Record number = ";
    case RecordOutcome::InvalidCatalogue:
        return "Article with invalid catalog. Record number = ";
    case RecordOutcome::AcceptedWithoutPrice:
        return "Article without a price. Assumed zero. Record number = ";
    case RecordOutcome::Accepted:
        break;
    }
    return "";
}

std::int16_t numberField(std::string_view field) {
    // Digits beyond the 16-bit range cannot be held; such a field counts as
    // no number, like one with a letter in it.
    auto value = digitsValue(field);
    if (!value || *value > 32767)
        return 0;
    return static_cast<std::int16_t>(*value);
}

std::string regional(std::string price, bool decimalComma) {
    if (decimalComma) {
        auto period = price.find('.');
        if (period != std::string::npos)
            price[period] = ',';
    }
    return price;
}

ParsedRecord parseDataRecord(std::string_view record, bool decimalComma) {
    ParsedRecord parsed;
    auto f = splitDataRecord(record);
    auto field = [&f](int n) -> std::string& { return f[static_cast<std::size_t>(n - 1)]; };

    if (!isAllDigits(field(1))) {
        parsed.outcome = RecordOutcome::NonNumericCatalogue;
        return parsed;
    }
    auto code = digitsValue(field(1));
    if (!code || !isCatalogueCode(*code)) {
        parsed.outcome = RecordOutcome::InvalidCatalogue;
        return parsed;
    }

    CatalogueItem& item = parsed.item;
    item.catalogueCode = static_cast<std::int16_t>(*code);
    item.itemNumber = std::move(field(3));
    item.nameSupplement = std::move(field(4));
    item.title = textOr(std::move(field(5)), "(no title)");
    item.productCode = numberField(field(7));
    item.subjectCode = numberField(field(8));
    item.instrumentation = textOr(std::move(field(9)), "(no instrumentation)");
    item.edition = textOr(std::move(field(10)), "(no edition)");
    item.pageCount = numberField(field(13));
    item.publisher = textOr(std::move(field(14)), "(no publisher)");
    item.categoryCode = numberField(field(15));
    item.publicationDate = numberField(field(16));
    item.styleCode = numberField(field(17));
    item.gradeCode = numberField(field(18));
    item.weight = std::move(field(19));
    item.contents = std::move(field(21));
    item.vatClass = numberField(field(26));
    item.name = std::move(field(28));

    item.price = regional(std::move(field(12)), decimalComma);
    if (item.price.empty()) {
        item.price = "0";
        parsed.outcome = RecordOutcome::AcceptedWithoutPrice;
    }
    return parsed;
}

} // namespace mvq
