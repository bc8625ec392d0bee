#pragma once
// What selecting an item (yellowClick) shows in the detail frame
// fraSelection, and the values the shopping list takes over.
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"
#include "platform/twips_unit.h"
#include "run/selected_item.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mvq {

// The labels of List1 and List2; they change only with the language.
struct DetailLabels {
    std::array<std::string, 7> list1;
    std::array<std::string, 7> list2;
};
DetailLabels detailLabels(std::string_view language);

// Size dimensions in centimetres; the data file has no field for them, so
// they are 0 for every item at present.
struct ItemSize {
    std::int16_t a = 0, b = 0, c = 0;
};

struct ItemDetail {
    std::array<std::string, 7> values;     // lstSelection, beside List1
    std::array<std::string, 7> moreValues; // List3, beside List2
    std::string valuesHint;                // hint of lstSelection: the title
    std::string contentsText;              // txtSelection
    std::string weightHint;                // hint of List1
    std::string pictureFileName;           // item number + ".jpg"
    // Where the picture would be; nothing when the item number cannot name
    // a file inside the pictures folder (the item then has no picture).
    std::optional<std::string> picturePath;
};

struct ItemSelection {
    SelectedItem item;
    ItemDetail detail;
};

// yellowClick's values for the item at a position (1 to itemCount). The
// decimal separator is the machine's; prices hold it.
ItemSelection describeItem(const Catalogue &catalogue, const CodeTables &tables, std::int32_t position,
                           std::string_view language, char decimalSeparator, const std::string &workingFolder,
                           ItemSize size = {});

// The size text: "a*b*c" with zero dimensions at the ends dropped
// (30*21*0 gives 30*21, 0*0*5 gives 5, 0*0*0 gives 0).
std::string sizeText(const ItemSize &size);
// "Weight in grams: W " or "Weight in grams: W, Size = Scm" (German alike).
std::string weightHint(std::string_view weightGrams, const ItemSize &size, std::string_view language);
// "CONTENTS: ..." or the no-contents text.
std::string contentsText(std::string_view contents, std::string_view language);
// txtSelection_Click opens the contents panel only for a contents text,
// recognised by its first 10 characters.
bool opensContentsPanel(std::string_view selectionText);

// <workingFolder>/pictures/<itemNumber>.jpg, or nothing when the item number
// is empty or could leave the pictures folder: a slash or backslash, "..",
// a colon (drive or stream name) or a NUL byte.
std::optional<std::string> picturePath(const std::string &workingFolder, std::string_view itemNumber);

// The detail frame shows at most 2280 x 3228 twips of a picture; a larger
// one is cut, gets a hint and opens the picture panel on a click.
inline constexpr int kPictureFrameWidthTwips = 2280;
inline constexpr int kPictureFrameHeightTwips = 3228;
bool pictureIsCut(std::int32_t widthTwips, std::int32_t heightTwips);
// The hint of Image1: the suppression notice for a cut picture, else empty.
std::string pictureHint(std::int32_t widthTwips, std::int32_t heightTwips);
// The picture panel's caption.
std::string picturePanelCaption(std::string_view pictureFileName);

} // namespace mvq
