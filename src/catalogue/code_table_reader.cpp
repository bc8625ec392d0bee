/*
 * Reads the code table file into CodeTables. Lines are trimmed and blank lines skipped. A line
 * starting with '[' becomes the current section, and every other line is cleaned and split into an
 * index and an entry, then stored in the table that the section names, whatever its letter case.
 * EU country entries are appended as pairs instead. Invalid records go to BadRecords, which shows
 * a box for each of the first few and reports the rest with a single count after the last line.
 */
#include "catalogue/code_table_reader.h"

#include "platform/case_map.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

constexpr char kEnDash = static_cast<char>(150);

// Tells bad records one box each, the first kMostNamedLines of them, each
// record quoted to kMostQuotedCharacters; the rest are counted and told in
// one box at the end, so a damaged file never asks for thousands of OKs.
class BadRecords {
public:
    explicit BadRecords(Dialogs &dialogs) : dialogs_(dialogs) {}
    void report(const std::string &message, std::string_view record) {
        // count_ counts every bad record, shown or not, so reportRest subtracts the shown ones.
        if (++count_ <= kMostNamedLines)
            dialogs_.inform(message + quotedForMessage(record));
    }
    void reportRest() {
        if (count_ > kMostNamedLines)
            dialogs_.inform("Further invalid code table records not shown:" +
                            signedNumberText(static_cast<std::int64_t>(count_ - kMostNamedLines)));
    }

private:
    Dialogs &dialogs_;
    std::size_t count_ = 0;
};

// Tabs become blanks, runs of blanks one blank, en dashes hyphens: the
// record as the messages quote it.
std::string cleanDetailRecord(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\t')
            c = ' ';
        else if (c == kEnDash)
            c = '-';
        // Runs after tabs become blanks, so "12\t \tViolin" becomes "12 Violin".
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    return out;
}

// Drops one trailing dot and keeps at most the last three characters: "0012." becomes "012", and
// "5." becomes "5".
std::string normaliseIndex(std::string index) {
    if (!index.empty() && index.back() == '.')
        index.pop_back();
    if (index.size() > 2)
        index = index.substr(index.size() - 3);
    return index;
}

template <std::size_t N>
void store(std::array<std::string, N> &table, std::int64_t low, std::int64_t n, const std::string &entry,
           const std::string &record, const char *tableName, BadRecords &bad) {
    // Publishers allow index 0, while the other tables start at 1. A later record with the same
    // index overwrites the earlier one.
    if (n < low || n >= static_cast<std::int64_t>(N)) {
        bad.report(std::string("Invalid ") + tableName + " index value: ", record);
        return;
    }
    table[static_cast<std::size_t>(n)] = entry;
}

void readDetail(const std::string &section, const std::string &record, CodeTables &tables, BadRecords &bad) {
    // Splits at the first blank, so the entry keeps any blanks of its own.
    auto blank = record.find(' ');
    if (blank == std::string::npos) {
        bad.report("Invalid Code detail record: ", record);
        return;
    }
    std::string index = normaliseIndex(record.substr(0, blank));
    std::string entry = record.substr(blank + 1);
    if (!isAllDigits(index)) {
        bad.report("Invalid Code detail record: ", record);
        return;
    }
    std::int64_t n = *digitsValue(index); // at most three digits
    // Upper-casing the section lets "[grades]" match as well.
    std::string header = toUpperCp1252(section);
    if (header == "[GRADES]") {
        store(tables.grades, 1, n, entry, record, "Grades", bad);
    } else if (header == "[STYLES]") {
        store(tables.styles, 1, n, entry, record, "Styles", bad);
    } else if (header == "[CATEGORIES]") {
        store(tables.categories, 1, n, entry, record, "Categories", bad);
    } else if (header == "[PRODUCTS]") {
        store(tables.products, 1, n, entry, record, "Products", bad);
    } else if (header == "[SUBJECTS]") {
        store(tables.subjects, 1, n, entry, record, "Subjects", bad);
    } else if (header == "[PUBLISHERS]") {
        store(tables.publishers, 0, n, entry, record, "Publishers", bad);
    } else if (header == "[EUCOUNTRIES]") {
        auto gap = entry.find(' ');
        if (gap == std::string::npos) {
            bad.report("Invalid EU country value: ", record);
            return;
        }
        tables.euCountries.push_back({entry.substr(0, gap), entry.substr(gap + 1)});
    } else {
        // A record under an unknown section, or before any section line (section still empty), is
        // reported with the section quoted.
        bad.report("Invalid Code header record: " + quotedForMessage(section) + std::string(kLineBreak),
                   record);
    }
}

} // namespace

void readCodeTableLines(const std::vector<std::string> &lines, CodeTables &tables, Dialogs &dialogs) {
    BadRecords bad(dialogs);
    std::string section;
    for (const auto &raw : lines) {
        std::string line = trimBlanks(raw);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            section = line;
            continue;
        }
        readDetail(section, cleanDetailRecord(line), tables, bad);
    }
    bad.reportRest();
}

FileRead readCodeTables(const std::string &path, CodeTables &tables, Dialogs &dialogs) {
    std::string contents;
    const FileRead read = readDataFile(path, kCodeTableLimit, contents);
    // When the file cannot be read, no line is parsed, no box is shown, the tables stay as they
    // were, and the caller gets the FileRead.
    if (read.ok())
        readCodeTableLines(splitLines(contents), tables, dialogs);
    return read;
}

} // namespace mvq
