#pragma once
// The three filters of the selection panel as a plain value: the panel reads
// its controls into BrowseFilters and hands it to the browse operations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace mvq {

// Which values the criterion list lstCri shows (optNone, optIns, ...).
enum class Criterion { None, Ins, Pub, Edi, Gra, Sty };

// The six catalogue boxes in this order, with their catalogue codes.
enum CatalogueBox { Books, Recordings, Dvds, Strings, Accessories, CdRoms };
inline constexpr std::array<std::int16_t, 6> kCatalogueBoxCodes = {10, 20, 30, 40, 50, 60};

struct BrowseFilters {
    // chkBooks, chkRecord, chkVideo, chkStrings, chkAccess, chkCDRom
    std::array<bool, 6> catalogueTicked{true, true, true, true, true, true};
    Criterion criterion = Criterion::None;
    // The text of txtOneLetter (empty except while its change is handled).
    std::string letter;
    // "English", "Deutsch" or "Castellano": the part of the code tables' names
    // shown; the texts follow languageOfSetting of it.
    std::string language = "English";
};

// chkAll: ticked exactly when all six boxes are ticked.
bool allCataloguesTicked(const BrowseFilters &filters);
bool anyCatalogueTicked(const BrowseFilters &filters);

// The catalogue test, read once from the boxes: an item passes when the box
// of its catalogue code is ticked, or when all six are.
class CatalogueFilter {
public:
    explicit CatalogueFilter(const BrowseFilters &filters);
    bool accepts(std::int16_t catalogueCode) const {
        if (all_)
            return true;
        if (catalogueCode < 10 || catalogueCode > 60 || catalogueCode % 10 != 0)
            return false;
        return ticked_[static_cast<std::size_t>(catalogueCode / 10 - 1)];
    }

private:
    bool all_ = false;
    std::array<bool, 6> ticked_{};
};

// The first-letter test: with a capital A to Z in the box (blanks around it
// ignored) only names whose first character, in upper case, is that letter
// pass; anything else in the box lets every name pass.
class LetterFilter {
public:
    explicit LetterFilter(std::string_view letterBoxText);
    bool active() const { return active_; }
    bool accepts(std::string_view name) const;
    // The same test on a name's first byte in upper case (0 for no name).
    bool acceptsInitial(unsigned char initial) const {
        if (!active_)
            return true;
        return letter_.size() == 1 && initial != 0 && static_cast<unsigned char>(letter_.front()) == initial;
    }

private:
    bool active_ = false;
    std::string letter_;
};

// What txtOneLetter holds after the user typed into it: the first character
// of the typed text, in upper case (empty stays empty).
std::string oneLetterBoxText(std::string_view typed);

// setCurrentStatus: the texts of txtStatusCat and txtStatusCri.
struct CurrentStatus {
    std::string catalogues;
    std::string criterion;
};
CurrentStatus setCurrentStatus(const BrowseFilters &filters);

// "Ins: ", "Pub: ", "Edi: ", "Gra: ", "Sty: "; empty for None.
std::string criterionStatusPrefix(Criterion criterion);

} // namespace mvq
