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
};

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

// The checks and field rules for one record (with the "|" the reader
// appends). The name is taken as it stands; normalising it is the caller's.
ParsedRecord parseDataRecord(std::string_view record, bool decimalComma);

} // namespace mvq
