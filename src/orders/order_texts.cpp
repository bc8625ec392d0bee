/*
 * Builds the user-facing texts of the order workflow as std::string values. Every function with a
 * Language argument gives the German wording only for Language::German and the English wording
 * otherwise. Most are plain concatenations. appendNamedEntries names at most kMostNamed entries
 * and then reports how many remain; orderAgainMessage uses it for skipped items and changed
 * prices. orderCodeProblemsText caps its line numbers at eight in the same way. Lines are joined
 * with kLineBreak, and counts come from signedNumberText, whose leading sign blank supplies the
 * space after words such as "and" or a colon.
 */
#include "orders/order_texts.h"

#include "orders/exported_list.h"
#include "orders/money.h"
#include "orders/order_again.h"
#include "orders/order_codes.h"
#include "orders/order_file_name.h"
#include "orders/order_scan.h"
#include "platform/date_texts.h"
#include "platform/file_writes.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// Holding the break as a std::string is what lets "literal" + kBreak concatenate; two bare
// literals cannot be added, so each chain below needs a std::string operand at or near its head.
const std::string kBreak(kLineBreak);
// Entries named in a message; beyond them only how many more there are.
constexpr std::size_t kMostNamed = 20;

} // namespace

std::string noUserInformationMessage(Language language) {
    // The German text is chosen only for Language::German; any other value gets the English one.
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
    // std::string(...) opens the chain because the ternary between two literals yields a const
    // char pointer, and a pointer cannot be added to the literal after it.
    if (language == Language::German)
        return std::string("Das Feld \"") + (userOrderBox ? "Bestellnr." : "Bemerkung") +
               "\" enth\xE4lt Zeichen, die die Bestelldatei nicht speichern kann." + kBreak +
               "Bitte \xE4ndern. Die Einkaufsliste bleibt erhalten.";
    return std::string("The box \"") + (userOrderBox ? "User order number" : "Remarks") +
           "\" holds characters that the order file cannot store." + kBreak +
           "Please change them. The shopping list is kept.";
}

// The folder path is placed inside the sentence, so the user sees which folder has run out of
// numbers.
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

// The reason follows the folder after a colon on a line of its own, as "folder: reason", with the
// note that no order was written on the next line.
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

// Builds the request to enter the payment information again; keyProblem, when given, is put above
// it.
std::string paymentUnreadableMessage(const std::string &keyProblem, Language language) {
    std::string again =
        language == Language::German
            ? "Die Zahlungsdaten k\xF6nnen mit diesem Benutzerkonto nicht gelesen werden. Bitte "
              "geben Sie sie im Men\xFC Benutzer neu ein. Die Einkaufsliste bleibt erhalten."
            : "The payment information cannot be read on this user account. Please enter it "
              "again (User menu). The shopping list is kept.";
    // An empty keyProblem leaves only the request. Otherwise keyProblem stands on its own line
    // above the request.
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
    // The literal breaks after \xF6 because a hexadecimal escape takes every hex digit that
    // follows it. Written as one literal, the escape would swallow "ff". Adjacent literals are
    // joined only after their escapes are read.
    return language == Language::German
               ? "Wollen Sie jetzt eine Email an " + address +
                     " mit dieser Datei als Anhang \xF6"
                     "ffnen?"
               : "Do you want to open an email to " + address + " with this file attached now?";
}

std::string attachYourselfMessage(const std::string &address, const std::string &path, Language language) {
    // Split after \xF6 for the same reason: the "ff" of "ffnet" are hex digits and would extend
    // the escape.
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
    // Both path and address are embedded, so the user can attach the file by hand without the mail
    // copy.
    return language == Language::German
               ? "Der Pfad der Bestelldatei enth\xE4lt Zeichen, die ein Email-Programm missverstehen kann, "
                 "und eine Kopie unter einem einfachen Pfad war nicht m\xF6glich. Bitte h\xE4ngen Sie die "
                 "Bestelldatei selbst an eine Email an " +
                     address + " an: " + path
               : "The order file's path holds characters that an email program may misread, and no copy "
                 "could be made under a plain path. Please attach the order file to an email to " +
                     address + " yourself: " + path;
}

// Each entry goes on its own line, indented by two blanks. With 20 entries or fewer, no summary
// line is added.
void appendNamedEntries(std::string &text, const std::vector<std::string> &entries, Language language) {
    for (std::size_t i = 0; i < entries.size() && i < kMostNamed; ++i) {
        text += kLineBreak;
        text += "  " + entries[i];
    }
    if (entries.size() > kMostNamed) {
        // Reached only with more than kMostNamed entries, so the unsigned difference is at least 1
        // before the cast.
        const auto more = static_cast<std::int64_t>(entries.size() - kMostNamed);
        text += kLineBreak;
        // No blank follows "and": the number text from signedNumberText brings its own leading
        // blank, giving "  ... and 3 more".
        text += language == Language::German ? "  ... und" + signedNumberText(more) + " weitere"
                                             : "  ... and" + signedNumberText(more) + " more";
    }
}

std::string orderAgainMessage(const OrderAgainPlan &plan, Language language, char decimalSeparator) {
    // The count added is the number of detail lines in the plan, for example 4 gives "Lines added
    // to the shopping list: 4".
    const auto added = static_cast<std::int64_t>(plan.detailLines.size());
    std::string text = language == Language::German
                           ? "In die Einkaufsliste aufgenommene Zeilen:" + signedNumberText(added)
                           : "Lines added to the shopping list:" + signedNumberText(added);
    // Each section, skipped items and then price changes, is appended only when the plan has
    // entries for it.
    if (!plan.gone.empty()) {
        text += kLineBreak;
        text += language == Language::German ? "Nicht mehr im Katalog, ausgelassen:"
                                             : "No longer in the catalogue, skipped:";
        appendNamedEntries(text, plan.gone, language);
    }
    if (!plan.priceChanges.empty()) {
        // The changes are formatted into strings first, so that they pass through the same
        // 20-entry cap as the skipped items. Each reads "item: old -> new", with both amounts
        // written by plainAmount using the caller's decimal separator.
        std::vector<std::string> changes;
        for (const auto &change : plan.priceChanges)
            changes.push_back(change.itemNumber + ": " + plainAmount(change.before, decimalSeparator) +
                              " -> " + plainAmount(change.now, decimalSeparator));
        text += kLineBreak;
        text += language == Language::German ? "Seit dieser Bestellung ge\xE4nderte Preise (alt -> neu):"
                                             : "Prices changed since this order (old -> new):";
        appendNamedEntries(text, changes, language);
    }
    return text;
}

std::string orderAgainTwiceQuestion(const std::string &orderFileName, Language language) {
    // Made a local std::string for the same reason as kBreak. The doubled break leaves a blank
    // line before the question.
    const std::string lineBreak(kLineBreak);
    return language == Language::German
               ? "Die Zeilen von " + orderFileName + " wurden schon in diese Einkaufsliste aufgenommen." +
                     lineBreak + lineBreak + "Noch einmal aufnehmen?"
               : "The lines of " + orderFileName + " were added to this shopping list already." + lineBreak +
                     lineBreak + "Add them once more?";
}

std::string unreadableOrderMessage(const std::string &path, Language language) {
    return language == Language::German
               ? "Die Bestellung " + path + " kann nicht gelesen werden; nichts wurde aufgenommen."
               : "The order " + path + " cannot be read; nothing was added.";
}

std::string orderTooLargeMessage(const std::string &path, Language language) {
    // The limit is shown as text from kOrderFileLimit, so the message names the same bound the
    // reading code uses.
    const std::string limit = sizeLimitText(kOrderFileLimit);
    return language == Language::German
               ? "Die Bestellung " + path + " ist gr\xF6\xDF" + "er als " + limit +
                     " und wird nicht gelesen; nichts wurde aufgenommen."
               : "The order " + path + " is larger than " + limit + " and is not read; nothing was added.";
}

// Only TooLarge gets the size message; every other refusal is reported as an unreadable order.
std::string pastOrderRefusalText(PastOrderRefusal refusal, const std::string &path, Language language) {
    return refusal == PastOrderRefusal::TooLarge ? orderTooLargeMessage(path, language)
                                                 : unreadableOrderMessage(path, language);
}

// The vector is taken by value and returned rewritten. English entries pass through unchanged.
std::vector<std::string> dateTimesShown(std::vector<std::string> dateTimes, Language language) {
    if (language == Language::German)
        for (auto &entry : dateTimes) {
            // The file's date, then " - " and the time.
            const auto end = std::min(entry.find(' '), entry.size());
            entry =
                shownFileDate(std::string_view(entry).substr(0, end), Language::German) + entry.substr(end);
        }
    return dateTimes;
}

std::string highestFileRefusal(Language language) {
    // Split after \xF6 and after \xE4 because the following "c" is a hex digit and would join the
    // escape.
    return language == Language::German
               ? "Datei mit h\xF6"
                 "chste Nummer kann nicht entfernt werden. Es entscheidet die n\xE4"
                 "chte "
                 "in der Reihenfolge."
               : "You cannot remove the highest numbered file. It is used to establish the number of the "
                 "next file.";
}

// The file name stands alone on the line after the question's opening words.
std::string deleteOrderFileQuestion(const std::string &name, Language language) {
    const std::string lineBreak(kLineBreak);
    return language == Language::German
               ? "Wollen Sie wirklich Einkaufslistedatei" + lineBreak + name + " permanent entfernen?"
               : "Are you sure to permanently delete Shopping list file" + lineBreak + name + " ?";
}

// The count shown is the scan's file count.
std::string eraseAllQuestion(std::int16_t count, Language language) {
    const std::string lineBreak(kLineBreak);
    // A count inside a message carries the blank of its sign position.
    const std::string number = signedNumberText(count);
    return language == Language::German ? "Wirklich ALLE (" + number + ") Einkaufslistedateien entfernen?" +
                                              lineBreak + "(Letzte wird nicht entfernt)"
                                        : "Are you sure to erase ALL (" + number + ") Shopping list files?" +
                                              lineBreak + "(The last one will be kept)";
}

// Unlike appendNamedEntries there is no cap: every name that failed gets its own line under the
// heading.
std::string deleteFailedMessage(const std::vector<std::string> &names, Language language) {
    std::string text = language == Language::German ? "Folgende Dateien konnten nicht entfernt werden:"
                                                    : "These files could not be deleted:";
    for (const auto &name : names)
        text += std::string(kLineBreak) + name;
    return text;
}

std::string orderFolderUndefinedMessage(Language language) {
    return language == Language::German ? "Folder wo Bestellungen gespeichert werden ist nicht definiert."
                                        : "Folder where My Morvantique Orders are to be kept is undefined.";
}

// Date and time are added only when the order has a date text, so an undated order is named by its
// file name alone.
std::string orderNamed(const ExportedList &order, Language language) {
    std::string text = order.orderFileName;
    if (!order.dateText.empty())
        text += (language == Language::German ? " vom " : " of ") + order.dateText + " " + order.timeText;
    return text;
}

std::string alreadyExportedQuestion(const ExportedList &order, Language language) {
    // Each language calls orderNamed with its own fixed Language, so the connecting word matches
    // the sentence around it.
    if (language == Language::German)
        return "Diese Einkaufsliste enth\xE4lt genau die Zeilen der neuesten Bestellung, " +
               orderNamed(order, Language::German) +
               ": sie wurde schon exportiert, das Programm endete aber, bevor es die Liste leerte." + kBreak +
               kBreak + "Die Liste jetzt leeren, ohne neue Bestellung?" + kBreak +
               "(Nein exportiert sie noch einmal als neue Bestellung.)";
    return "This shopping list holds exactly the lines of the newest order, " +
           orderNamed(order, Language::English) +
           ": it was exported already, and the program ended before it emptied the list." + kBreak + kBreak +
           "Empty the list now, without a new order?" + kBreak + "(No exports it once more, as a new order.)";
}

std::string leftListExportedQuestion(const ExportedList &order, std::int32_t lineCount, Language language) {
    // With exactly one line, English writes "1 detail line" and German spells it out as "eine
    // Artikelzeile". Any other count is written in digits with the plural.
    const bool one = lineCount == 1;
    if (language == Language::German)
        return "Die Einkaufsliste des letzten Laufs (" +
               (one ? std::string("eine Artikelzeile") : std::to_string(lineCount) + " Artikelzeilen") +
               ") enth\xE4lt genau die Zeilen der neuesten Bestellung, " +
               orderNamed(order, Language::German) +
               ": sie wurde schon exportiert, das Programm endete aber, bevor es die Liste leerte." + kBreak +
               kBreak + "Diese Liste leeren?" + kBreak + "(Nein beh\xE4lt sie.)";
    return "The shopping list left by the last run (" + std::to_string(lineCount) +
           (one ? " detail line" : " detail lines") + ") holds exactly the lines of the newest order, " +
           orderNamed(order, Language::English) +
           ": it was exported already, and the program ended before it emptied the list." + kBreak + kBreak +
           "Empty this list?" + kBreak + "(No keeps it.)";
}

std::string historyButtonHint(const OrderFolderScan &scan, Language language) {
    // While no number above 0 is in use (highest 0), the hint explains the button instead of
    // giving counts.
    if (!historyButtonEnabled(scan))
        return language == Language::German ? "Zeigt eine Liste von fr\xFC"
                                              "here Bestellungen in MyMorvantiqueOrders."
                                            : "See which orders have been stored previously.";
    if (language == Language::German)
        return "Anzahl Einkaufsliste:" + signedNumberText(scan.count) +
               ". H\xF6"
               "chste Nummer benutzt =" +
               signedNumberText(scan.highest);
    return "Number of shopping lists:" + signedNumberText(scan.count) +
           ". Highest number used =" + signedNumberText(scan.highest);
}

// The number shown is nextNumber(), the highest in use plus one, so an empty folder (highest 0)
// announces number 1.
std::string exportButtonHint(const OrderFolderScan &scan, Language language) {
    return (language == Language::German ? "Einkaufsliste kriegt die Nummer "
                                         : "Shopping list will get number ") +
           orderNumberText(scan.nextNumber());
}

// Collects the line numbers of every unusable line, in the order the lines come.
std::string orderCodeProblemsText(const std::vector<OrderCodeLine> &lines, Language language) {
    constexpr std::size_t kMostNumbers = 8;
    std::vector<std::size_t> bad;
    for (const auto &line : lines)
        if (!line.usable())
            bad.push_back(line.lineNumber);
    if (bad.empty())
        return {};
    std::string numbers;
    // At most eight numbers are listed, separated by ", ". For 10 bad lines numbered 1 to 10, this
    // gives "1, 2, 3, 4, 5, 6, 7, 8 and 2 more".
    for (std::size_t i = 0; i < bad.size() && i < kMostNumbers; ++i)
        numbers += (i == 0 ? "" : ", ") + std::to_string(bad[i]);
    if (bad.size() > kMostNumbers)
        numbers +=
            language == Language::German
                ? " und" + signedNumberText(static_cast<std::int64_t>(bad.size() - kMostNumbers)) + " weitere"
                : " and" + signedNumberText(static_cast<std::int64_t>(bad.size() - kMostNumbers)) + " more";
    // The singular wording is used only for exactly one bad line. Any larger count, including the
    // capped case, is plural, and the English sentence ends with "them." instead of "it.".
    const bool one = bad.size() == 1;
    if (language == Language::German)
        return (one ? "Zeile " + numbers + " kann" : "Zeilen " + numbers + " k\xF6nnen") +
               " nicht aufgenommen werden. \x84Hinzuf\xFCgen\x93 nimmt alle Zeilen oder keine: bitte "
               "berichtigen "
               "oder l\xF6schen.";
    return (one ? "Line " + numbers + " cannot" : "Lines " + numbers + " cannot") +
           " be added. Add takes all lines or none: correct or remove " + (one ? "it." : "them.");
}

std::string orderCodeRefusalText(OrderCodeRefusal refusal, Language language) {
    // Every refusal other than NotInCatalogue is reported as a quantity outside 1 to 99999.
    if (refusal == OrderCodeRefusal::NotInCatalogue)
        return language == Language::German ? "nicht in diesem Katalog" : "not in this catalogue";
    return language == Language::German ? "Menge nicht 1 bis 99999" : "quantity not 1 to 99999";
}

} // namespace mvq
