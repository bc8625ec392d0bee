#pragma once
// exportShoppingList without its questions: checks the user information,
// reads the work file and writes the order file. Emptying the shopping list
// is left to the caller, which does it only once the file is in place.
#include "orders/order_scan.h"
#include "platform/language.h"
#include "platform/system_services.h"

#include <cstdint>
#include <string>

namespace mvq {

struct UserProfile;
class SecretStore;

enum class ExportStatus {
    Completed,
    NoUserInformation,           // the user information file is missing
    InsufficientUserInformation, // fewer than four of the five address entries
    WorkFileUnreadable,
    EmptyList,
    TextNotStorable,   // the user order number or the remark
    NumbersExhausted,  // order number 9999 is in use
    AmountTooLarge,    // a sum the order file cannot hold exactly
    PriceNotAsListed,  // a price the order would read otherwise than the list shows it
    PaymentUnreadable, // payment values sealed with a key this account lacks
    // The newest order already holds the list (an export cut short before it
    // emptied the list); message is the question. Nothing is written unless
    // the export is asked for again with exportAgain.
    AlreadyExported,
    WriteFailed,
};

struct ExportRequest {
    std::string userFilePath;
    std::string workFilePath;
    std::string orderFolder;
    // The two boxes as typed, in UTF-8: the screen and the console both give
    // Unicode, and a character the order file cannot hold refuses the export.
    std::string userOrderTyped;
    std::string remarkTyped;
    DateTime now;
    Language language = Language::English;
    // The customer was told that the newest order holds this list and wants
    // it exported once more, as a new order.
    bool exportAgain = false;
};

struct ExportOutcome {
    ExportStatus status = ExportStatus::WriteFailed;
    // The message to show (Windows-1252), empty when completed.
    std::string message;
    // The order written, or for AlreadyExported the one that holds the list.
    std::string orderFilePath;
    std::int32_t orderNumber = 0;
    std::int32_t detailLines = 0;

    bool completed() const { return status == ExportStatus::Completed; }
    // A refusal leaves everything as it was and is told with an
    // information box; the other failures are errors.
    bool refused() const;
};

// Reads the user information anew into the profile (the order file takes the
// lines as they are now), then writes the order file with the number after
// the highest in the order folder, or the next free one. A list the newest
// order already holds is not written again unless exportAgain is set.
ExportOutcome exportShoppingList(const ExportRequest &request, UserProfile &profile, SecretStore &secrets);

// How many of AddrVname, AddrNname, AddrFirma, AddrStr and InternalCity the
// file holds with a value that is not empty after trimming.
int filledAddressEntries(const UserProfile &profile);

// The user order number as the file takes it: on one line, trimmed.
std::string userOrderLine(std::string_view cp1252Text);

// True when a UTF-8 text can be stored in Windows-1252.
bool fitsWindows1252(std::string_view utf8);

// The publisher's order address from the installation settings is offered
// for an e-mail only when it is a plain address: it goes to the mail handler
// as an argument, and nothing in it may read as an option or add to the
// mail (no "?", "&", blanks or a leading "-").
bool isUsableOrderEmail(std::string_view address);

} // namespace mvq
