#pragma once
// The privileged user's copies of the selections to the clipboard: the key
// fields of every result row (primary), and the selected item with its
// contents text (secondary). Plain text meant for pasting into a
// spreadsheet or an e-mail: every field line is label, TAB, ": ", value.
#include "browse/item_detail.h"
#include "browse/result_set.h"
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <string>
#include <string_view>

namespace mvq {

// Six lines per row in display order, fields ended by CR and each row by
// CR CR LF; one LF after the last row (an empty result set gives only that
// LF). The price is the catalogue's text as stored.
std::string primaryCopyText(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                            std::string_view language);

// The six field lines of the selected item as the detail frame shows them
// (the price as "Euro " and its ten-character amount), then "Contents: "
// with the text of txtSelection less its "CONTENTS: " prefix; every line
// ended by CR and one more CR at the end. The subject is translated as in
// the primary copy.
std::string secondaryCopyText(const CatalogueItemView &item, const SelectedItem &selected,
                              const CodeTables &tables, std::string_view language,
                              std::string_view selectionText);

} // namespace mvq
