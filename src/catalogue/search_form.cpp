#include "catalogue/search_form.h"

#include "catalogue/normalisation.h"
#include "platform/case_map.h"

namespace mvq {

void appendNormalised(std::string &out, std::string_view text, const SearchOptions &options,
                      std::string &scratch) {
    const std::size_t start = out.size();
    if (options.accentSensitive) {
        if (options.wholeWord)
            appendNoSigns(out, text);
        else
            out.append(text);
    } else if (!options.wholeWord) {
        appendNoAccents(out, text, options.extendedRules);
    } else {
        scratch.clear();
        appendNoAccents(scratch, text, options.extendedRules);
        appendNoSigns(out, scratch);
    }
    if (!options.caseSensitive)
        for (std::size_t i = start; i < out.size(); ++i)
            out[i] = static_cast<char>(upperCaseByte(static_cast<unsigned char>(out[i])));
}

std::string normaliseForSearch(std::string_view text, const SearchOptions &options) {
    std::string out, scratch;
    appendNormalised(out, text, options, scratch);
    return out;
}

} // namespace mvq
