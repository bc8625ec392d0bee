#include "orders/shopping_texts.h"

#include "orders/money.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

const std::string kBreak(kLineBreak);

} // namespace

std::string noOrderFolderMessage(Language language) {
    if (language == Language::German)
        return "Bestellungsm\xF6glichkeit dieses Programms braucht Folder MyMorvantiqueOrders" + kBreak +
               "Programm neu starten und OK anworten wenn Programm fragt diese Folder anzumachen.";
    return "The Order facility requires that the folder MyMorvantiqueOrders was created." + kBreak +
           "Restart the program and reply OK to the request to create this folder.";
}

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

std::string quantityPrompt(Language language) {
    return language == Language::German ? "Neue Anzahl eingeben (Null erweitert die Zeile)"
                                        : "Enter new quantity (zero to remove line)";
}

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

std::string beyondLimitsText(Language language) {
    return language == Language::German
               ? "Summe, Gewicht oder L\xE4nge der Einkaufsliste w\xFCrden gr\xF6\xDF"
                 "er, als die Liste und eine Bestelldatei genau fassen k\xF6nnen."
               : "The total, the weight or the length of the shopping list would grow beyond what "
                 "the list and an order file can hold exactly.";
}

} // namespace

std::string listWouldOverflowMessage(Language language) {
    return beyondLimitsText(language) + kBreak +
           (language == Language::German ? "Die Einkaufsliste wurde nicht ge\xE4ndert."
                                         : "The shopping list was not changed.");
}

std::string linesWouldOverflowMessage(Language language) {
    return beyondLimitsText(language) + kBreak +
           (language == Language::German ? "Nichts wurde hinzugef\xFCgt." : "Nothing was added.");
}

std::string listTooLargeMessage(Language language) {
    return language == Language::German
               ? "Summe oder Gewicht dieser Einkaufsliste sind zu gro\xDF, um genau gezeigt oder "
                 "bestellt zu werden." +
                     kBreak + "Bitte verringern Sie die Mengen oder entfernen Sie Zeilen."
               : "The total or the weight of this shopping list is too large to be shown or ordered "
                 "exactly." +
                     kBreak + "Please reduce the quantities or remove lines.";
}

std::string clearFailedMessage(Language language) {
    return language == Language::German ? "Die Einkaufsliste MVQCATL.TXT konnte nicht geschrieben werden." +
                                              kBreak + "Die Liste wurde nicht gel\xF6scht."
                                        : "The shopping list file MVQCATL.TXT could not be written." +
                                              kBreak + "The list was not cleared.";
}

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

} // namespace mvq
