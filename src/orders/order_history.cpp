/*
 * Builds the history panel's lists from the order files the caller names, and deletes order files.
 * Each file's text is scanned line by line, and four keys add entries to the date-time, user order
 * and total lists, while the file name list gets one entry per file attempted. Reading stops at
 * the first file that cannot be read.
 */
#include "orders/order_history.h"

#include "platform/date_texts.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "platform/text_util.h"

#include <algorithm>
#include <cstdio>

namespace mvq {
namespace {

// Totals are right-aligned in this many characters.
constexpr std::size_t kTotalWidth = 11;

// A text longer than the width is kept whole, not cut: "12,50" gets six blanks in front.
std::string padLeft(std::string_view text, std::size_t width) {
    std::string padded;
    if (text.size() < width)
        padded.assign(width - text.size(), ' ');
    padded += text;
    return padded;
}

} // namespace

void addOrderFileEntries(std::string_view contents, OrderHistoryLists &lists) {
    // The date waits for its time line; a file without a date line shows an
    // empty date rather than the one of the file before.
    std::string_view date;
    for (std::string_view line : TextLines(contents)) {
        // Lines without "=" are skipped; the split is at the first "=", so a value may itself
        // contain "=".
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 1);
        // With several date lines, the last one before a time line is used.
        if (key == "CartDate") {
            date = value;
        } else if (key == "CartTime") {
            std::string entry(date);
            entry += " - ";
            entry += value;
            lists.dateTimes.push_back(std::move(entry));
        } else if (key == "CartOrder") {
            lists.userOrders.emplace_back(value);
        } else if (key == "TotalSumme") {
            lists.totals.push_back(padLeft(value, kTotalWidth));
        }
    }
}

std::string orderFilePath(const std::string &folder, const std::string &name) {
    return folder + "/" + name;
}

OrderHistory loadOrderHistory(const std::string &folder, const std::vector<std::string> &names) {
    OrderHistory history;
    auto &lists = history.lists;
    lists.fileNames.reserve(names.size());
    lists.dateTimes.reserve(names.size());
    lists.userOrders.reserve(names.size());
    lists.totals.reserve(names.size());
    std::string contents; // one buffer for every file
    for (const auto &name : names) {
        lists.fileNames.push_back(name);
        std::string path = orderFilePath(folder, name);
        const FileRead read = readDataFile(path, kOrderFileLimit, contents);
        // The failing file's name is already in fileNames, so that list holds one entry more than
        // the others.
        if (!read.ok()) {
            history.unreadableFile = path;
            // Only an oversized file gets a reason; for other failures it stays empty, and the
            // message is then its first line alone.
            if (read.tooLarge)
                history.unreadableReason = "The file is larger than " + sizeLimitText(kOrderFileLimit) + ".";
            break;
        }
        addOrderFileEntries(contents, lists);
    }
    return history;
}

bool deleteOrderFile(const std::string &folder, const std::string &name) {
    // The store's remove returns 0 on success.
    return fileStore().remove(orderFilePath(folder, name)) == 0;
}

std::vector<std::string> eraseAllButLast(const std::string &folder, const std::vector<std::string> &names) {
    std::vector<std::string> failed;
    // Writing i + 1 < size keeps the last name and does nothing for an empty list, where size - 1
    // would wrap around.
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        if (!deleteOrderFile(folder, names[i]))
            failed.push_back(names[i]);
    return failed;
}

std::string unreadableOrderFileMessage(const std::string &path, const std::string &reason) {
    const std::string message = "Failed to open file " + path + " for input.";
    // The reason goes on its own line after kLineBreak, and only when there is one.
    return reason.empty() ? message : message + std::string(kLineBreak) + reason;
}

std::string invalidMouseKeyMessage() {
    return "Invalid mouse/key combination.";
}

} // namespace mvq
