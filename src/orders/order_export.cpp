#include "orders/order_export.h"

#include "orders/exported_list.h"
#include "orders/order_file.h"
#include "orders/order_file_name.h"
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

std::string noUserInformationMessage(Language language) {
    return language == Language::German
               ? "Sie k\xF6nnen nur exportieren wenn Benutzerdaten anwesend sein." + kBreak +
                     "Mache diese mit Men\xFC Benutzer."
               : "You can only export when the user information is supplied." + kBreak + "Use the User menu.";
}

std::string insufficientUserInformationMessage() {
    return "You can only export when sufficient user information is supplied." + kBreak +
           "Names, or Street, or City are missing." + kBreak + "Use the User menu.";
}

std::string emptyListMessage(Language language) {
    return language == Language::German ? "Die Einkaufsliste ist leer: es gibt nichts zu exportieren."
                                        : "The shopping list is empty: there is nothing to export.";
}

std::string notStorableMessage(bool userOrderBox, Language language) {
    if (language == Language::German)
        return std::string("Das Feld \"") + (userOrderBox ? "Bestellnr." : "Bemerkung") +
               "\" enth\xE4lt Zeichen, die die Bestelldatei nicht speichern kann." + kBreak +
               "Bitte \xE4ndern. Die Einkaufsliste bleibt erhalten.";
    return std::string("The box \"") + (userOrderBox ? "User order number" : "Remarks") +
           "\" holds characters that the order file cannot store." + kBreak +
           "Please change them. The shopping list is kept.";
}

std::string numbersExhaustedMessage(const std::string &folder, Language language) {
    if (language == Language::German)
        return "Die Nummer 9999 ist schon benutzt: im Folder " + folder +
               " kann keine weitere Bestelldatei nummeriert werden." + kBreak +
               "Bestelldateien woanders hin verschieben, dann beginnt die Nummer wieder mit 0001." + kBreak +
               "Die Einkaufsliste bleibt erhalten.";
    return "Order number 9999 is in use: no further order file can be numbered in the folder " + folder +
           "." + kBreak + "Move the order files elsewhere to start again with number 0001." + kBreak +
           "The shopping list is kept.";
}

std::string writeFailedMessage(const std::string &folder, const std::string &reason, Language language) {
    if (language == Language::German)
        return "Error opening Order file for output." + kBreak + folder + ": " + reason + kBreak +
               "Keine Bestellung geschrieben. Die Einkaufsliste bleibt erhalten.";
    return "Error opening Order file for output." + kBreak + folder + ": " + reason + kBreak +
           "No order was written. The shopping list is kept.";
}

std::string markFailedMessage(Language language) {
    return language == Language::German
               ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." + kBreak +
                     "Keine Bestellung geschrieben. Die Einkaufsliste bleibt erhalten."
               : "The shopping list file MVQCATL.TXT could not be written." + kBreak +
                     "No order was written. The shopping list is kept.";
}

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

std::string paymentUnreadableMessage(const std::string &keyProblem, Language language) {
    std::string again =
        language == Language::German
            ? "Die Zahlungsdaten k\xF6nnen mit diesem Benutzerkonto nicht gelesen werden. Bitte "
              "geben Sie sie im Men\xFC Benutzer neu ein. Die Einkaufsliste bleibt erhalten."
            : "The payment information cannot be read on this user account. Please enter it "
              "again (User menu). The shopping list is kept.";
    return keyProblem.empty() ? again : keyProblem + kBreak + again;
}

std::string amountTooLargeMessage(Language language) {
    return language == Language::German
               ? "Die Summe dieser Einkaufsliste ist zu gro\xDF f\xFCr eine Bestelldatei. Bitte "
                 "verringern Sie "
                 "die Mengen. Die Einkaufsliste bleibt erhalten."
               : "The total of this shopping list is too large for an order file. Please reduce the "
                 "quantities. The shopping list is kept.";
}

std::string priceNotAsListedMessage(std::int32_t line, Language language) {
    return language == Language::German
               ? "Der Preis in Zeile " + std::to_string(line) +
                     " der Einkaufsliste kann nicht so in die Bestelldatei geschrieben werden, wie die "
                     "Liste ihn zeigt. Bitte entfernen Sie diese Zeile und f\xFCgen Sie den Artikel neu "
                     "hinzu. Die Einkaufsliste bleibt erhalten."
               : "The price in line " + std::to_string(line) +
                     " of the shopping list cannot be written to the order file as the list shows it. "
                     "Please remove that line and add the item again. The shopping list is kept.";
}

std::string noUserOrderQuestion(Language language) {
    return language == Language::German
               ? "Es gibt keine Bestellnummer." + kBreak + "Weiter gehen ohne? "
               : "There is no User Order Number." + kBreak + "Continue export without this number? ";
}

std::string orderSavedQuestion(const std::string &path, Language language) {
    if (language == Language::German)
        return "Ihre Bestellung wurde als Datei geschrieben: " + path + kBreak +
               "Diese Datei kann als Email-Anhang an Morvantique geschickt werden." + kBreak + kBreak +
               "Wollen Sie den Inhalt sehen?";
    return "Your order has been saved as " + path + kBreak +
           "This file needs to be presented to Morvantique as an email attachment." + kBreak + kBreak +
           "Do you want to display its contents?";
}

std::string emailOfferQuestion(const std::string &address, Language language) {
    return language == Language::German
               ? "Wollen Sie jetzt eine Email an " + address +
                     " mit dieser Datei als Anhang \xF6"
                     "ffnen?"
               : "Do you want to open an email to " + address + " with this file attached now?";
}

std::string attachYourselfMessage(const std::string &address, const std::string &path, Language language) {
    return language == Language::German
               ? "Ihr Email-Programm hat eine Nachricht an " + address +
                     " ge\xF6"
                     "ffnet, aber ohne die Bestelldatei. Bitte h\xE4ngen Sie sie selbst an: " +
                     path
               : "Your email program opened a message to " + address +
                     ", but without the order file. Please attach it yourself: " + path;
}

std::string noMailHandlerMessage(const std::string &path, Language language) {
    return language == Language::German
               ? "Es wurde kein Email-Programm gefunden. Die Bestelldatei ist: " + path
               : "No email program could be opened. The order file is: " + path;
}

std::string noMailCopyMessage(const std::string &path, const std::string &address, Language language) {
    return language == Language::German
               ? "Der Pfad der Bestelldatei enth\xE4lt Zeichen, die ein Email-Programm missverstehen kann, "
                 "und eine Kopie unter einem einfachen Pfad war nicht m\xF6glich. Bitte h\xE4ngen Sie die "
                 "Bestelldatei selbst an eine Email an " +
                     address + " an: " + path
               : "The order file's path holds characters that an email program may misread, and no copy "
                 "could be made under a plain path. Please attach the order file to an email to " +
                     address + " yourself: " + path;
}

} // namespace mvq
