/*
 * Formats the result rows, or the selected item, as plain clipboard text. Both functions write
 * through addField, so every field line is label, TAB, ": ", value and CR. Product and subject
 * codes are translated in the given language.
 */
#include "browse/clipboard_copy.h"

#include "catalogue/code_translation.h"

namespace mvq {
namespace {

constexpr char kCR = '\r';
constexpr std::string_view kContentsPrefix = "CONTENTS: ";

void addField(std::string &text, std::string_view label, std::string_view value) {
    text.append(label);
    text += '\t';
    text += ": ";
    text.append(value);
    text += kCR;
}

} // namespace

std::string primaryCopyText(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                            std::string_view language) {
    std::string text;
    for (const ResultRow &row : rows) {
        // Rows that outlived a shorter reload name no item.
        if (row.cataloguePosition < 1 || row.cataloguePosition > catalogue.itemCount())
            continue;
        // Catalogue positions are 1-based, which is why the range checked above runs from 1 to
        // itemCount.
        const CatalogueItemView item = catalogue.item(row.cataloguePosition);
        addField(text, "Name", item.name);
        addField(text, "Title", item.title);
        addField(text, "Prod.", xlatePro(tables, item.productCode, language));
        addField(text, "Subj.", xlateSub(tables, item.subjectCode, language));
        addField(text, "Item", item.itemNumber);
        addField(text, "Price", item.price);
        // The last field's CR plus this CR LF ends each row with CR CR LF.
        text += "\r\n";
    }
    text += '\n';
    return text;
}

std::string secondaryCopyText(const CatalogueItemView &item, const SelectedItem &selected,
                              const CodeTables &tables, std::string_view language,
                              std::string_view selectionText) {
    std::string name;
    // A name starting with '(' marks a missing value and is left empty. Otherwise any supplement
    // is appended, so "Bach" with "J.S." becomes "Bach (J.S.)".
    if (item.name.empty() || item.name.front() != '(') {
        name = item.name;
        if (!item.nameSupplement.empty())
            name.append(" (").append(item.nameSupplement).append(")");
    }
    std::string text;
    addField(text, "Name", name);
    addField(text, "Title", item.title);
    addField(text, "Prod.", xlatePro(tables, item.productCode, language));
    addField(text, "Subj.", xlateSub(tables, item.subjectCode, language));
    addField(text, "Item", item.itemNumber);
    addField(text, "Price", "Euro " + selected.unitPrice);
    text += "Contents: ";
    // Only the English prefix is stripped; a German "INHALTSANGABE: " text is copied whole.
    if (selectionText.starts_with(kContentsPrefix))
        selectionText.remove_prefix(kContentsPrefix.size());
    text.append(selectionText);
    text += kCR;
    text += kCR;
    return text;
}

} // namespace mvq
