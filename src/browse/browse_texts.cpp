/*
 * Builds the English or German wording of browsing's hints, status words, search refusals and
 * detail texts from a Language value. Every function that varies checks inGerman and otherwise
 * falls back to English. Counts go through signedNumberText so they read as the lists show them,
 * while the new-items link uses plain std::to_string. The functions keep no state, so they may be
 * called in any order.
 */
#include "browse/browse_texts.h"

#include "platform/text_util.h"

namespace mvq {
namespace {

// Any value other than German, whatever the enum holds, gets the English wording.
bool inGerman(Language language) {
    return language == Language::German;
}

} // namespace

std::string allCataloguesText(Language language) {
    return inGerman(language) ? "Alle" : "All";
}

std::string noCriterionText(Language language) {
    return inGerman(language) ? "Keine" : "None";
}

// The size_t count is cast to int64 for signedNumberText, then the word follows; 12 entries in
// English give the signed text of 12 followed by " entries.".
std::string countHint(std::size_t count, Language language) {
    return signedNumberText(static_cast<std::int64_t>(count)) +
           (inGerman(language) ? " Zeilen." : " entries.");
}

// Takes two counts: the names shown in lstCom, and itemCount, the catalogue's total, which already
// arrives as int64 and so is passed without a cast.
std::string namesHint(std::size_t nameCount, std::int64_t itemCount, Language language) {
    const auto names = signedNumberText(static_cast<std::int64_t>(nameCount));
    const auto items = signedNumberText(itemCount);
    if (inGerman(language))
        return names + " Zeilen. Datenbank hat" + items + " Zeilen.";
    return names + " entries. Total number of items in database is" + items + ".";
}

// The table named follows the criterion; Criterion::None returns an empty string at once, so no
// count is formatted for it.
std::string criterionEntriesHint(Criterion criterion, std::size_t count, Language language) {
    const char *text = nullptr;
    switch (criterion) {
    case Criterion::Ins:
        text =
            inGerman(language) ? " Zeilen in Instrumentationstabelle." : " entries in Instrumentation table.";
        break;
    case Criterion::Pub:
        text = inGerman(language) ? " Zeilen in Verlagstabelle." : " entries in Publisher table.";
        break;
    case Criterion::Edi:
        text = inGerman(language) ? " Zeilen in Ausgabetabelle." : " entries in Edition table.";
        break;
    case Criterion::Gra:
        text = inGerman(language) ? " Zeilen in Stufetabelle." : " entries in Grade table.";
        break;
    case Criterion::Sty:
        text = inGerman(language) ? " Zeilen in Stiltabelle." : " entries in Style table.";
        break;
    case Criterion::None:
        return {};
    }
    return signedNumberText(static_cast<std::int64_t>(count)) + text;
}

// text is the clicked entry, placed between the count and the sorting advice.
std::string namesClickHint(std::size_t rows, const std::string &text, Language language) {
    const auto count = signedNumberText(static_cast<std::int64_t>(rows));
    if (inGerman(language))
        return count + " Zeilen f\xFCr: " + text + ". Rechte Maustaste zum sortieren.";
    return count + " entries for: " + text + ". Right-click in box to sort.";
}

// SearchRefusal::None leaves the switch and yields an empty string; NoCatalogueTicked has one
// wording for both languages.
std::string searchRefusalText(SearchRefusal refusal, Language language) {
    switch (refusal) {
    case SearchRefusal::TooShort:
        return inGerman(language) ? "Mindestens 3 Buchstaben sind n\xF6tig."
                                  : "Search requires at least 3 characters";
    case SearchRefusal::InvalidCharacters:
        return inGerman(language)
                   ? "Suchwort enth\xE4lt ung\xFCltige Buchstabe oder Buchstabe mit Umlaut oder "
                     "Akzent. Benutze nur Buchstaben ohne."
                   : "The search string contains invaid or accented character(s). Use unaccented "
                     "characters only.";
    case SearchRefusal::NoCatalogueTicked:
        return "All catalogue filters are reset. At least one needs to be selected.";
    case SearchRefusal::None:
        break;
    }
    return {};
}

// The link shows the bare count through std::to_string, unlike the hints, which use
// signedNumberText.
std::string newItemsLinkText(std::size_t count, Language language) {
    return (inGerman(language) ? "Neu in diesem Katalog: " : "New in this catalogue: ") +
           std::to_string(count);
}

std::string newItemsHint(std::size_t rows, Language language) {
    const auto count = signedNumberText(static_cast<std::int64_t>(rows));
    return inGerman(language) ? "Neu in diesem Katalog, im gew\xE4hlten Katalogfilter:" + count
                              : "New in this catalogue, within the catalogue filter:" + count;
}

std::string suggestionCaptionText(Language language) {
    return inGerman(language) ? "Meinten Sie:" : "Did you mean:";
}

// Two rows of seven labels, in the order that describeItem fills ItemDetail::values and
// moreValues.
DetailLabels detailLabelTexts(Language language) {
    if (inGerman(language))
        return {
            {"Komponist/Interpret", "Titel", "Produkt", "Sachgruppe", "Instrumentation", "Verlag", "Ausgabe"},
            {"Anzahl Seiten", "Ausgabejahr", "Stufe", "Stil", "Kategorie", "Artikelnummer", "Preis"}};
    return {
        {"Composer/interpreter", "Title", "Product", "Subject", "Instrumentation", "Publisher", "Edition"},
        {"Number of pages", "Date of publication", "Grade", "Style", "Category", "Item number", "Price"}};
}

// sizeText is "0" when no dimension is known, and then only the weight and a blank are returned.
// Otherwise the size follows with "cm": weight 250 and size 20*30 give "Weight in grams: 250, Size
// = 20*30cm".
std::string weightHintText(std::string_view weightGrams, const std::string &sizeText, Language language) {
    std::string hint = inGerman(language) ? "Gewicht in Gramm: " : "Weight in grams: ";
    hint += weightGrams;
    if (sizeText == "0")
        return hint + " ";
    return hint +
           (inGerman(language) ? ", Gr\xF6\xDF"
                                 "e = "
                               : ", Size = ") +
           sizeText + "cm";
}

std::string contentsText(std::string_view contents, Language language) {
    // Contents that are empty or blank after trimBlanks get a notice instead. Any other contents
    // get the label prefix that opensContentsPanel checks for.
    if (trimBlanks(contents).empty()) {
        if (inGerman(language))
            return "   ... es gibt keine INHALTSANGABE f\xFCr diesen Artikel ... " + std::string(contents);
        return "   ... there is no CONTENTS information for this item ...";
    }
    return (inGerman(language) ? "INHALTSANGABE: " : "CONTENTS: ") + std::string(contents);
}

} // namespace mvq
