#pragma once
// Turns one plain data record into a catalogue item, or says why not.
#include "catalogue/catalogue_item.h"

#include <string>
#include <string_view>
#include <vector>

namespace mvq {

inline constexpr int kDataFieldCount = 28;

// Fields separated by "|", trailing blanks removed; text after the last "|"
// is not a field. Padded with empty fields up to 28.
std::vector<std::string> splitDataRecord(std::string_view record);

enum class RecordOutcome {
    Accepted,
    AcceptedWithoutPrice, // taken in with price "0", logged
    NonNumericCatalogue,  // dropped, logged
    InvalidCatalogue,     // dropped, logged
    InvalidPrice,         // dropped, logged
};

// The largest price a shopping list line holds whole: its price column has
// room for seven euro digits, the separator and two decimals.
inline constexpr std::int64_t kLargestPriceCents = 999'999'999;

// A price as the data file writes it: digits, then a period with one or two
// decimals or none, at most 9999999.99; leading blanks are allowed. Anything
// else (a sign, a decimal comma, an exponent, a third decimal) is a price
// the shopping list and the order file could not show alike, so its record
// is refused.
bool isValidPrice(std::string_view field);

// The load log message of an outcome; empty for a plain acceptance.
const char *loadLogMessage(RecordOutcome outcome);

// A 16-bit number field: its value when it is all digits and fits, else 0.
std::int16_t numberField(std::string_view field);

// The price with the machine's decimal separator: when the separator is a
// comma, the first period becomes a comma.
std::string regional(std::string price, bool decimalComma);

struct ParsedRecord {
    RecordOutcome outcome = RecordOutcome::Accepted;
    CatalogueItem item; // valid unless the record was dropped
};

// The same as views: texts point into the record or are the fixed
// placeholders, and the price is as read (regional() is the caller's).
struct ParsedRecordView {
    RecordOutcome outcome = RecordOutcome::Accepted;
    CatalogueItemView item; // valid unless the record was dropped
};
ParsedRecordView parseDataRecordView(std::string_view record);
// The same into a view the caller keeps from record to record, so that
// nothing is cleared per record: every member is set when the record is
// taken in, and the view is of no use when it is dropped.
RecordOutcome parseDataRecordInto(std::string_view record, CatalogueItemView &item);

// The checks and field rules for one record (with the "|" the reader
// appends). The name is taken as it stands; normalising it is the caller's.
ParsedRecord parseDataRecord(std::string_view record, bool decimalComma);

} // namespace mvq
