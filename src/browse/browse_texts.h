#pragma once
// Browsing's texts in English and German, Windows-1252: the counts and
// hints of the lists, the search's refusals, the current status, the
// detail's labels and hints. The cores say what happened; these say it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "browse/browse_filters.h"
#include "browse/item_detail.h"
#include "browse/search_anywhere.h"
#include "platform/language.h"

namespace mvq {

// The words of the status line for all catalogues ticked and for no criterion.
std::string allCataloguesText(Language language);
std::string noCriterionText(Language language);

// A list's hint: " 12 entries." (the count signed as the lists show it).
std::string countHint(std::size_t count, Language language);
// lstCom's hint: its names and the number of items in the catalogue.
std::string namesHint(std::size_t nameCount, std::int64_t itemCount, Language language);
// The criteria list's hint: its number of entries and the table they come
// from; nothing without a criterion.
std::string criterionEntriesHint(Criterion criterion, std::size_t count, Language language);
// The hint after a click in lstCom (other lists answer in English).
std::string namesClickHint(std::size_t rows, const std::string &text, Language language);

// Why a search did not run.
std::string searchRefusalText(SearchRefusal refusal, Language language);
// The link to the new items and their hint once shown.
std::string newItemsLinkText(std::size_t count, Language language);
std::string newItemsHint(std::size_t rows, Language language);
// The caption over the offered spellings.
std::string suggestionCaptionText(Language language);

// The labels of the detail lists.
DetailLabels detailLabelTexts(Language language);
// List1's hint: the weight and, when known, the size ("0" when not).
std::string weightHintText(std::string_view weightGrams, const std::string &sizeText, Language language);
// txtSelection's text: the contents or that there are none.
std::string contentsText(std::string_view contents, Language language);

} // namespace mvq
