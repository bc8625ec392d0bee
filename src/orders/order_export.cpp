#include "orders/order_export.h"

#include "orders/exported_list.h"
#include "orders/order_file.h"
#include "orders/order_file_name.h"
#include "orders/order_texts.h"
#include "orders/shopping_list.h"
#include "platform/cp1252.h"
#include "platform/file_writes.h"
#include "platform/text_util.h"
#include "run/user_profile.h"

#include <algorithm>
#include <array>

namespace mvq {
namespace {

const std::string kBreak(kLineBreak);

ExportOutcome outcome(ExportStatus status, std::string message) {
    ExportOutcome out;
    out.status = status;
    out.message = std::move(message);
    return out;
}

} // namespace

bool ExportOutcome::refused() const {
    switch (status) {
    case ExportStatus::NoUserInformation:
    case ExportStatus::InsufficientUserInformation:
    case ExportStatus::EmptyList:
    case ExportStatus::TextNotStorable:
    case ExportStatus::NumbersExhausted:
    case ExportStatus::AmountTooLarge:
    case ExportStatus::PriceNotAsListed:
    case ExportStatus::PaymentUnreadable:
        return true;
    default:
        return false;
    }
}

int filledAddressEntries(const UserProfile &profile) {
    // Taken from the file's lines, not the fields: a field keeps its old
    // value when a newer file no longer holds its key.
    constexpr std::array<std::string_view, 5> keys = {"AddrVname", "AddrNname", "AddrFirma", "AddrStr",
                                                      "InternalCity"};
    std::array<bool, 5> filled{};
    for (const auto &line : profile.lines) {
        if (!line.hasValue)
            continue;
        auto key = std::find(keys.begin(), keys.end(), line.key);
        if (key != keys.end())
            filled[static_cast<std::size_t>(key - keys.begin())] = !trimBlanks(line.plainValue).empty();
    }
    return static_cast<int>(std::count(filled.begin(), filled.end(), true));
}

std::string userOrderLine(std::string_view cp1252Text) {
    return trimBlanks(oneLine(cp1252Text));
}

bool fitsWindows1252(std::string_view utf8) {
    return cp1252ToUtf8(utf8ToCp1252(utf8)) == utf8;
}

ExportOutcome exportShoppingList(const ExportRequest &request, UserProfile &profile, SecretStore &secrets) {
    const Language language = request.language;
    // What interrupted writes left behind goes first: in the order folder a
    // leftover may hold a whole order with its payment lines.
    removeLeftoverTemporaryFiles(request.orderFolder);
    removeLeftoverTemporaryFiles(folderOfPath(request.workFilePath));
    if (!loadUserProfile(request.userFilePath, secrets, profile))
        return outcome(ExportStatus::NoUserInformation,
                       noUserInformationMessage(language) +
                           (profile.fileTooLarge ? kBreak + userFileTooLargeLine() : std::string()));
    if (filledAddressEntries(profile) < 4)
        return outcome(ExportStatus::InsufficientUserInformation, insufficientUserInformationMessage());
    // An order without the payment values the user entered would reach the
    // publisher as if none had been given.
    if (std::any_of(profile.lines.begin(), profile.lines.end(),
                    [](const auto &line) { return line.unreadable; }))
        return outcome(ExportStatus::PaymentUnreadable,
                       paymentUnreadableMessage(secrets.problem(language), language));

    auto detailLines = readWorkFile(request.workFilePath);
    if (!detailLines)
        return outcome(ExportStatus::WorkFileUnreadable, "Error opening Shoppinglist file for input.");
    if (detailLines->empty())
        return outcome(ExportStatus::EmptyList, emptyListMessage(language));

    // One order, once: a list whose export was cut short after its order file
    // was placed is not sent again unasked.
    if (!request.exportAgain) {
        if (const auto exported = findExportedList(request.workFilePath, request.orderFolder)) {
            ExportOutcome already =
                outcome(ExportStatus::AlreadyExported, alreadyExportedQuestion(*exported, language));
            already.orderFilePath = exported->orderFilePath;
            already.orderNumber = exported->orderNumber;
            return already;
        }
    }

    if (!fitsWindows1252(request.userOrderTyped))
        return outcome(ExportStatus::TextNotStorable, notStorableMessage(true, language));
    if (!fitsWindows1252(request.remarkTyped))
        return outcome(ExportStatus::TextNotStorable, notStorableMessage(false, language));

    // The folder as it is now: a file added since the selection panel's scan
    // moves the number on rather than being overwritten.
    const auto scan = scanOrderFolder(request.orderFolder);
    if (scan.highest >= kHighestOrderNumber)
        return outcome(ExportStatus::NumbersExhausted,
                       numbersExhaustedMessage(request.orderFolder, language));

    OrderFileInput input;
    input.now = request.now;
    input.userOrder = userOrderLine(utf8ToCp1252(request.userOrderTyped));
    input.remark = oneLine(utf8ToCp1252(request.remarkTyped));
    input.orderLines = orderLines(profile);
    input.detailLines = &*detailLines;
    const auto contents = makeOrderFile(input);
    if (!contents.exact)
        return outcome(ExportStatus::AmountTooLarge, amountTooLargeMessage(language));
    if (contents.priceNotAsListed != 0)
        return outcome(ExportStatus::PriceNotAsListed,
                       priceNotAsListedMessage(contents.priceNotAsListed, language));

    // The list says which order it is being exported as, on disk before that
    // order is: a program ended after placing the order and before the list
    // is emptied leaves a list the next start and export know.
    const auto unmarked = markWorkFile(request.workFilePath, scan.nextNumber());
    if (!unmarked)
        return outcome(ExportStatus::WriteFailed, markFailedMessage(language));
    auto written = writeNewOrderFile(request.orderFolder, scan.nextNumber(), contents.lines);
    if (!written.written)
        unmarkWorkFile(request.workFilePath, *unmarked); // no order came of it: the list as it was
    if (written.numbersExhausted)
        return outcome(ExportStatus::NumbersExhausted,
                       numbersExhaustedMessage(request.orderFolder, language));
    if (!written.written)
        return outcome(ExportStatus::WriteFailed,
                       writeFailedMessage(request.orderFolder, written.reason, language));
    ExportOutcome done = outcome(ExportStatus::Completed, {});
    done.orderFilePath = written.path;
    done.orderNumber = written.number;
    done.detailLines = contents.detailLines;
    return done;
}

bool isUsableOrderEmail(std::string_view address) {
    const auto at = address.find('@');
    if (address.empty() || address.size() > 254 || at == 0 || at == std::string_view::npos ||
        at + 1 == address.size() || address.find('@', at + 1) != std::string_view::npos || address[0] == '-')
        return false;
    auto allowed = [](char c, bool domain) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '-')
            return true;
        return !domain && (c == '_' || c == '+' || c == '%');
    };
    for (std::size_t i = 0; i < address.size(); ++i)
        if (i != at && !allowed(address[i], i > at))
            return false;
    return true;
}

} // namespace mvq
