/*
 * Turns a typed search text into close catalogue texts to offer when a search found nothing.
 * suggest() trims and folds the text, splits it into upper-case words and asks the SuggestionIndex
 * for the current options. prepare() makes that index on first use for each option combination and
 * keeps it until invalidate().
 */
#include "browse/search_suggestions.h"

#include "browse/browse_texts.h"
#include "catalogue/normalisation.h"
#include "platform/case_map.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// The words of a typed text: what stands between blanks and the signs that
// whole-word matching reads as blanks.
std::vector<std::string> typedWords(std::string_view text) {
    // The same signs the suggestion index splits catalogue texts at, less its field separator
    // byte, so typed words line up with its terms.
    constexpr std::string_view kSeparators = " .,();:/[]!?*";
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(kSeparators, at);
        if (at == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(kSeparators, at);
        if (end == std::string_view::npos)
            end = text.size();
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace

std::string suggestionCaption(std::string_view language) {
    return suggestionCaptionText(languageOfSetting(language));
}

SearchSuggestions::SearchSuggestions(const Catalogue &catalogue, SearchIndex &search)
    : catalogue_(catalogue), search_(search) {}

void SearchSuggestions::invalidate() {
    for (auto &built : built_)
        built.reset();
}

const SuggestionIndex &SearchSuggestions::prepare(const SearchOptions &options) {
    auto &slot = built_[searchOptionsKey(options)];
    if (!slot)
        slot = std::make_unique<SuggestionIndex>(catalogue_, search_, options);
    return *slot;
}

std::vector<std::string> SearchSuggestions::suggest(std::string_view typedText, const SearchOptions &options,
                                                    const CatalogueFilter &filter) {
    std::string text = trimBlanks(typedText);
    // The check runs after trimming, so blanks before a leading '=' do not matter; nothing is
    // offered for such text or for blank text.
    if (text.empty() || text.front() == '=')
        return {};
    if (!IsAllUnaccented(text))
        text = folding_.toPlainLetters(text);
    // Upper-cased before splitting because spellingKey expects text already folded to plain
    // letters and upper case.
    auto words = typedWords(toUpperCp1252(text));
    std::vector<std::string> offer;
    for (auto &candidate : prepare(options).closest(words, filter, kMostSuggestions))
        offer.push_back(std::move(candidate.text));
    return offer;
}

} // namespace mvq
