#pragma once
// What the history panel shows of the order files, and removing them. Only
// the lines CartDate, CartTime, CartOrder and TotalSumme are read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace mvq {

// The history panel's four lists. Each is filled entry by entry from the
// files as they are read, so for the files this program writes entry i of
// each list belongs to the same file; a file that lacks a line adds nothing
// to that list.
struct OrderHistoryLists {
    std::vector<std::string> fileNames;  // List1
    std::vector<std::string> dateTimes;  // List2: date + " - " + time
    std::vector<std::string> userOrders; // List3
    std::vector<std::string> totals;     // List4: right-aligned in 11 characters
};

// Adds the entries of one order file's contents to List2, List3 and List4.
void addOrderFileEntries(std::string_view contents, OrderHistoryLists &lists);

struct OrderHistory {
    OrderHistoryLists lists;
    // The full name of the file that could not be opened; the lists stop at
    // it (its name is in List1, nothing of it in the others). Empty when all
    // files were read.
    std::string unreadableFile;
    // Its reason, a line for the message: empty, or that it is larger than
    // an order file can be.
    std::string unreadableReason;
};

// Reads the named order files of the folder in the given order.
OrderHistory loadOrderHistory(const std::string &folder, const std::vector<std::string> &names);

// The full name of an order file: the folder, "/", the name.
std::string orderFilePath(const std::string &folder, const std::string &name);

// Deletes one order file; false when it could not be deleted.
bool deleteOrderFile(const std::string &folder, const std::string &name);
// Deletes every named file but the last one (the one with the highest
// number, which sets the next number); the names that could not be deleted.
std::vector<std::string> eraseAllButLast(const std::string &folder, const std::vector<std::string> &names);

// Texts of the history panel.
std::string unreadableOrderFileMessage(const std::string &path, const std::string &reason = {});
std::string invalidMouseKeyMessage();

} // namespace mvq
