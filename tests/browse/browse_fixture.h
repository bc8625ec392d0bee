#pragma once
// Small catalogues for the browse tests, built item by item in the test.
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <string>

namespace mvq::test {

// An item with the placeholders the loader stores for empty fields.
inline CatalogueItem makeItem(std::int16_t catalogueCode, std::string name, std::string title = "Title") {
    CatalogueItem item;
    item.catalogueCode = catalogueCode;
    item.itemNumber = "MVE1";
    item.title = std::move(title);
    item.instrumentation = "(no instrumentation)";
    item.edition = "(no edition)";
    item.publisher = "(no publisher)";
    item.price = "0";
    item.name = std::move(name);
    return item;
}

// Bach's cello suites as a score for guitar (product 1, subject 2), with
// the composer's dates, a price and contents.
inline CatalogueItem celloSuites() {
    auto item = makeItem(10, "Bach Johann Sebastian", "Cello Suites");
    item.nameSupplement = "1685-1750";
    item.itemNumber = "MVE491";
    item.productCode = 1;
    item.subjectCode = 2;
    item.price = "12,5";
    item.contents = "Suite 1; Suite 2";
    return item;
}

// Products 1-3, subjects 1-2, grades 1-2 and styles 1 with English and
// German names; every other code is undefined.
inline CodeTables sampleTables() {
    CodeTables tables;
    tables.products[1] = "Score;Partitur";
    tables.products[2] = "CD;CD";
    tables.products[3] = "Book;Buch";
    tables.subjects[1] = "Piano;Klavier";
    tables.subjects[2] = "Guitar;Gitarre";
    tables.grades[1] = "Easy;Leicht";
    tables.grades[2] = "Medium;Mittel";
    tables.styles[1] = "Classical;Klassik";
    tables.categories[1] = "Sheet music";
    return tables;
}

} // namespace mvq::test
