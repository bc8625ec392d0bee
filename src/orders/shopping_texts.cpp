/*
 * Builds the shopping list's user-facing texts in German or, for any other language, in English.
 * These are confirmation questions, write-failure and overflow messages, the report on a kept
 * list's repriced or vanished items, the postage area label and the postage rules. Texts are
 * Windows-1252 byte strings whose lines are joined by kLineBreak; counts go through
 * signedNumberText and amounts through plainAmount. postageLabel also decides something: its
 * stopMessage makes loadShoppingListView stop before reading any line. The functions keep no state
 * and can be called in any order.
 */
#include "orders/shopping_texts.h"

#include "orders/kept_list_prices.h"
#include "orders/left_shopping_list.h"
#include "orders/money.h"
#include "orders/order_again.h"
#include "orders/order_texts.h"
#include "orders/postage.h"
#include "orders/shopping_list_view.h"
#include "platform/date_texts.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// A std::string copy of kLineBreak, so that a string literal can be joined to it with +.
const std::string kBreak(kLineBreak);

// Gives the item number alone when the title is empty; otherwise the number, a blank and the
// title.
std::string namedItem(const std::string &itemNumber, const std::string &title) {
    return title.empty() ? itemNumber : itemNumber + " " + title;
}

} // namespace

// Tells the user the order facility needs its folder, and to restart the program and accept the
// offer to create it.
std::string noOrderFolderMessage(Language language) {
    if (language == Language::German)
        return "Bestellungsm\xF6glichkeit dieses Programms braucht Folder MyMorvantiqueOrders" + kBreak +
               "Programm neu starten und OK anworten wenn Programm fragt diese Folder anzumachen.";
    return "The Order facility requires that the folder MyMorvantiqueOrders was created." + kBreak +
           "Restart the program and reply OK to the request to create this folder.";
}

// Exactly one line gets its own wording. Any other count, including 0, goes through
// signedNumberText and is joined straight after the preceding word with no blank of its own.
std::string clearListQuestion(std::int64_t lineCount, Language language) {
    if (lineCount == 1)
        return language == Language::German ? "Es befindet sich eine Zeile in der Einkaufsliste. " + kBreak +
                                                  "Soll die Liste entfernt werden?"
                                            : "There is 1 detail line in the current shopping list. " +
                                                  kBreak + "Are you sure to clear this list?";
    const std::string count = signedNumberText(lineCount);
    return language == Language::German
               ? "Es befinden sich" + count + " Zeilen in der Einkaufsliste. " + kBreak +
                     "Soll die Liste entfernt werden?"
               : "There are" + count + " detail lines in the current shopping list. " + kBreak +
                     "Are you sure to clear this list?";
}

// Uses the same count wording as clearListQuestion, plus the note that the program returns to the
// previous panel after clearing. The German text puts the count in parentheses.
std::string clearTheListQuestion(std::int64_t lineCount, Language language) {
    if (language == Language::German) {
        const std::string lines = lineCount == 1
                                      ? "(Es gibt eine Artikelzeile). "
                                      : "(Es gibt" + signedNumberText(lineCount) + " Artikelzeile).";
        return "Artikel in der Einkaufsliste werden gel\xF6scht. Denn zur\xFC"
               "ck nach Hauptprogramm." +
               kBreak + lines + kBreak + kBreak + "Wollen Sie wirklich l\xF6schen?";
    }
    const std::string lines = lineCount == 1 ? "There is 1 detail line in the current shopping list. "
                                             : "There are" + signedNumberText(lineCount) +
                                                   " detail lines in the current shopping list. ";
    return "After clearing the list, the program returns to the previous panel." + kBreak + lines + kBreak +
           kBreak + "Are you sure to clear this list?";
}

// The stored field keeps its right-alignment blanks. It is read through leadingWholeNumber and
// written again with signedNumberText rather than shown raw. Composer and title are placed as
// given, with their column padding.
std::string quantityQuestion(std::string_view quantityField, std::string_view composerName,
                             std::string_view title, Language language) {
    const std::string quantity = signedNumberText(leadingWholeNumber(quantityField));
    std::string text = language == Language::German ? "Jetztige Anzahl ist" : "Current quantity is";
    text += quantity;
    text += language == Language::German ? " f\xFCr" : " for";
    text += kBreak + kBreak;
    text += composerName;
    text += kBreak;
    text += title;
    text += kBreak + kBreak;
    text += language == Language::German ? "\xC4ndern?" : "Modify?";
    return text;
}

// Zero removes the line because changeQuantity rewrites only the lines whose quantity is above 0.
std::string quantityPrompt(Language language) {
    return language == Language::German ? "Neue Anzahl eingeben (Null erweitert die Zeile)"
                                        : "Enter new quantity (zero to remove line)";
}

// The three write-failure texts share their first sentence and differ only in what stayed undone:
// nothing added, the item not added, or the quantity not changed.
std::string linesAddFailedMessage(Language language) {
    return language == Language::German
               ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." + kBreak +
                     "Nichts wurde hinzugef\xFCgt."
               : "The shopping list file MVQCATL.TXT could not be written." + kBreak + "Nothing was added.";
}

std::string addFailedMessage(Language language) {
    return language == Language::German ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." +
                                              kBreak + "Der Artikel wurde nicht hinzugef\xFCgt."
                                        : "The shopping list file MVQCATL.TXT could not be written." +
                                              kBreak + "The item was not added.";
}

std::string quantityChangeFailedMessage(Language language) {
    return language == Language::German ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." +
                                              kBreak + "Die Anzahl wurde nicht ge\xE4ndert."
                                        : "The shopping list file MVQCATL.TXT could not be written." +
                                              kBreak + "The quantity was not changed.";
}

namespace {

// The shared first sentence of the two overflow messages. The add or change that would break
// ListSums' limits is refused, and the second sentence says what stayed as it was.
std::string beyondLimitsText(Language language) {
    return language == Language::German
               ? "Summe, Gewicht oder L\xE4nge der Einkaufsliste w\xFCrden gr\xF6\xDF"
                 "er, als die Liste und eine Bestelldatei genau fassen k\xF6nnen."
               : "The total, the weight or the length of the shopping list would grow beyond what "
                 "the list and an order file can hold exactly.";
}

} // namespace

// Used when a change to the list is refused for its limits; the list stays exactly as it was.
std::string listWouldOverflowMessage(Language language) {
    return beyondLimitsText(language) + kBreak +
           (language == Language::German ? "Die Einkaufsliste wurde nicht ge\xE4ndert."
                                         : "The shopping list was not changed.");
}

// Used when adding lines is refused for the limits; none of the lines was added.
std::string linesWouldOverflowMessage(Language language) {
    return beyondLimitsText(language) + kBreak +
           (language == Language::German ? "Nichts wurde hinzugef\xFCgt." : "Nothing was added.");
}

// Shown by loadShoppingListView for a list that is already beyond the limits. Since nothing was
// refused, it asks the user to shrink the list rather than saying what stayed unchanged.
std::string listTooLargeMessage(Language language) {
    return language == Language::German
               ? "Summe oder Gewicht dieser Einkaufsliste sind zu gro\xDF, um genau gezeigt oder "
                 "bestellt zu werden." +
                     kBreak + "Bitte verringern Sie die Mengen oder entfernen Sie Zeilen."
               : "The total or the weight of this shopping list is too large to be shown or ordered "
                 "exactly." +
                     kBreak + "Please reduce the quantities or remove lines.";
}

// The list was not cleared because the empty work file could not be written; writeEmptyWorkFile
// leaves the old file in place then.
std::string clearFailedMessage(Language language) {
    return language == Language::German ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." +
                                              kBreak + "Die Liste wurde nicht gel\xF6scht."
                                        : "The shopping list file MVQCATL.TXT could not be written." +
                                              kBreak + "The list was not cleared.";
}

// Both texts tell the user the program ends; they do not end it themselves.
std::string workFileReadFailedMessage(Language language) {
    return language == Language::German
               ? "Die Einkaufsliste MVQCATL.TXT kann nicht gelesen werden. Das Programm wird beendet."
               : "The shopping list file MVQCATL.TXT cannot be read. The program ends.";
}

std::string workFileCreateFailedMessage(Language language) {
    return language == Language::German
               ? "Die Einkaufsliste MVQCATL.TXT kann nicht angelegt werden. Das Programm wird beendet."
               : "The shopping list file MVQCATL.TXT cannot be created. The program ends.";
}

// Returns an empty string when nothing was repriced and nothing is gone. Price changes are
// reported as already done, with old and new amounts. The gone items end in a question, since
// their removal waits for the user's answer.
std::string keptListMessage(const KeptListCheck &check, Language language, char decimalSeparator) {
    std::string text;
    if (check.repriced()) {
        std::vector<std::string> changes;
        for (const auto &change : check.priceChanges)
            changes.push_back(namedItem(change.itemNumber, change.title) + ": " +
                              plainAmount(change.before, decimalSeparator) + " -> " +
                              plainAmount(change.now, decimalSeparator));
        text = language == Language::German
                   ? "Der Preis dieser Artikel Ihrer Einkaufsliste hat sich ge\xE4ndert; die Liste "
                     "f\xFChrt jetzt den heutigen Preis (alt -> neu):"
                   : "The price of these items of your shopping list has changed; the list now holds "
                     "today's price (old -> new):";
        appendNamedEntries(text, changes, language);
    }
    // The two blank lines go between the parts only when the price part came first, so a gone-only
    // report starts with its heading.
    if (!check.gone.empty()) {
        std::vector<std::string> gone;
        for (const auto &item : check.gone)
            gone.push_back(namedItem(item.itemNumber, item.title));
        if (!text.empty()) {
            text += kLineBreak;
            text += kLineBreak;
        }
        text += language == Language::German
                    ? "Diese Artikel Ihrer Einkaufsliste sind nicht mehr im Katalog:"
                    : "These items of your shopping list are no longer in the catalogue:";
        appendNamedEntries(text, gone, language);
        text += kLineBreak;
        text += kLineBreak;
        text += language == Language::German ? "Diese Artikel aus der Einkaufsliste entfernen?"
                                             : "Remove these items from the shopping list?";
    }
    return text;
}

// The update to today's prices could not be written. The text says the program ends and the list
// is kept as it was.
std::string keptListNotUpdatedMessage(Language language) {
    return language == Language::German
               ? "Die Einkaufsliste kann nicht auf die heutigen Preise gebracht werden: die Datei "
                 "MVQCATL.TXT kann nicht geschrieben werden. Das Programm wird beendet; die Liste bleibt "
                 "erhalten."
               : "The shopping list cannot be brought to today's prices: the file MVQCATL.TXT cannot be "
                 "written. The program ends; the list is kept.";
}

// Says only that the items stay on the list; unlike keptListNotUpdatedMessage, it does not say the
// program ends.
std::string goneItemsNotRemovedMessage(Language language) {
    return language == Language::German
               ? "Die Artikel k\xF6nnen nicht entfernt werden: die Datei MVQCATL.TXT kann nicht geschrieben "
                 "werden. Sie bleiben in der Liste."
               : "The items cannot be removed: the file MVQCATL.TXT cannot be written. They stay on the "
                 "list.";
}

// The date part is left out when the left list has no date text. The German text turns the stored
// date into its own form with shownFileDate, while the English one shows dateText as stored.
std::string keepLeftListQuestion(const LeftShoppingList &list, Language language) {
    const std::string lineBreak(kLineBreak);
    const bool one = list.lineCount == 1;
    const bool dated = !list.dateText.empty();
    if (language == Language::German) {
        const std::string lines =
            one ? " eine Artikelzeile" : signedNumberText(list.lineCount) + " Artikelzeilen";
        return "Die letzte Einkaufsliste" +
               (dated
                    ? " (vom " + shownFileDate(list.dateText, Language::German) + " um " + list.timeText + ")"
                    : std::string()) +
               " wurde nicht exportiert: das Programm wurde nicht mit 'Ende' beendet." + lineBreak +
               "Sie hat noch" + lines + "." + lineBreak + lineBreak + "Diese Liste behalten?" + lineBreak +
               "(Nein beginnt eine neue, leere Liste.)";
    }
    // The English text uses the count text even for one line; only the noun changes.
    const std::string lines = signedNumberText(list.lineCount) + (one ? " detail line" : " detail lines");
    return "The last shopping list" +
           (dated ? " (of " + list.dateText + " at " + list.timeText + ")" : std::string()) +
           " was not exported: the program did not end through Exit." + lineBreak + "It holds" + lines + "." +
           lineBreak + lineBreak + "Keep this list?" + lineBreak + "(No starts a new, empty list.)";
}

// Each set area flag overwrites the text, so with several set the last one checked wins: outside
// Europe over non-EU over EU over Germany. No area at all stops the load with a message and an
// empty text.
PostageLabel postageLabel(const PostageChoice &choice, Language language) {
    PostageLabel label;
    // As with the charge, a later area replaces an earlier one.
    if (choice.germany)
        label.text = language == Language::German ? "Deutschland" : "Germany";
    if (choice.europeEU)
        label.text = "EU";
    if (choice.europeNonEU)
        label.text = language == Language::German ? "nicht EU" : "non-EU";
    if (choice.outsideEurope)
        label.text = language == Language::German ? "Au\xDF"
                                                    "erhalb Europa"
                                                  : "Outside Europe";
    if (!choice.anyArea()) {
        label.stopMessage = language == Language::German
                                ? "Geben Sie ein Postregion an im Benutzerprofil (Deutschland/Europa/\xDC"
                                  "bersee)"
                                : "Postage area to be defined (Germany/Europe/Oversees) in user profile";
        return label;
    }
    // Only Germany can be set here, and it needs no delivery kind, so the bare area name is
    // returned.
    if (!choice.europe() && !choice.outsideEurope)
        return label;
    // Airmail wins over surface when both are set, e.g. EU with airmail gives "EU, Airmail".
    // Without either, Germany set alongside another area turns the text into Germany, e.g. Germany
    // plus EU gives "Germany"; any other case stops with a message.
    if (choice.airmail)
        label.text += language == Language::German ? ", Luftpost" : ", Airmail";
    else if (choice.surface)
        label.text += language == Language::German ? ", Billigst" : ", Surface";
    else if (choice.germany)
        // The other area has no rule without a delivery kind, so Germany's
        // charge is the one that applies, and the label says so.
        label.text = language == Language::German ? "Deutschland" : "Germany";
    else
        label.stopMessage = language == Language::German
                                ? "Luftpost oder Billigst nicht definiert im Benutzerprofil."
                                : "Airmail or Surface not set in user profile.";
    return label;
}

// Uses the same 1000-gram threshold as weightText, so the unit agrees with the number shown.
std::string weightUnitText(std::int64_t grams, Language language) {
    if (grams >= 1000)
        return "Kg.";
    return language == Language::German ? "Gramm" : "grams";
}

// Fixed lines, with empty entries separating the area blocks. The rates are literal text here and
// are not read from the postage computation.
std::vector<std::string> postageRulesLines(Language language) {
    // Windows-1252: \x80 is the euro sign.
    if (language == Language::German)
        return {
            "Deutschland",
            "Warenbestellwert \xFC"
            "ber \x80 50,00 - gratis",
            "Warenbestellwert unter \x80 50,00 - \x80 2,50",
            "",
            "Ausland (Europa Normal)",
            "15 % des Warenbestellwertes aber mindestens: ",
            "   \x80 5,50 nur f\xFCr B\xFC"
            "cher und Noten",
            "   \x80 7,95 f\xFCr alle anderen Artikel (z.B. CDs, DVDs, Saiten, etc.)",
            "Portofrei ab dem Bestellwert i. H. v. \x80 120,00",
            "",
            "Ausland (Europa Luftpost)",
            "17 % des Warenbestellwertes aber mindestens: ",
            "   \x80 6,50 nur f\xFCr B\xFC"
            "cher und Noten",
            "   \x80 8,50 f\xFCr alle anderen Artikel (z.B. CDs, DVDs, Saiten, etc.)",
            "Portofrei ab dem Bestellwert i. H. v. \x80 150,00",
            "",
            "\xDC"
            "bersee Normal",
            "15 % des Warenbestellwertes aber mindestens: ",
            "   \x80 6,95 nur f\xFCr B\xFC"
            "cher und Noten",
            "   \x80 7,95 f\xFCr alle anderen Artikel (z.B. CDs, DVDs, Saiten, etc.)",
            "Portofrei ab dem Bestellwert i. H. v. \x80 150,00",
            "",
            "\xDC"
            "bersee Luftpost",
            "20 % des Warenbestellwertes bei einem Bestellwert unter \x80 150,00 aber mindestens \x80 7,95",
            ""};
    return {"Germany",
            "Order value \x80 50.00 or over - free",
            "Order value under \x80 50.00 - \x80 2.50",
            "",
            "Outside Germany (Europe Surface)",
            "15 % of order value but at least: ",
            "   \x80 5.50 for printed matter only (books and music)",
            "   \x80 7.95 when goods other than printed matter are present (CDs, DVDs, strings, etc.)",
            "Surface postage is free on all orders over \x80 120.00",
            "",
            "Outside Germany (Europe Airmail)",
            "17 % of order value but at least: ",
            "   \x80 6.50 for printed matter only (books and music)",
            "   \x80 8.50 when goods other than printed matter are present (CDs, DVDs, strings, etc.)",
            "Airmail postage is free on all orders over \x80 150.00",
            "",
            "Outside Germany (Overseas Surface)",
            "15 % of order value but at least: ",
            "   \x80 6.95 for printed matter only (books and music)",
            "   \x80 7.95 when goods other than printed matter are present (CDs, DVDs, strings, etc.)",
            "Surface postage is free on all orders over \x80 150.00",
            "",
            "Outside Germany (Overseas Airmail)",
            "20 % of order value but at least: \x80 7.95 )",
            ""};
}

} // namespace mvq
