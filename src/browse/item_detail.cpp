/*
 * Builds what the detail frame shows for one catalogue item. describeItem gathers shopping values,
 * two rows of field values matching detailLabels, the contents text, the weight and size hint, and
 * the picture's file name and path. The language arrives as the setting string and is mapped to a
 * Language before the browse texts are asked for. The picture helpers decide from the picture's
 * size in twips whether it is cut and what its hint says.
 */
#include "browse/item_detail.h"

#include "browse/browse_filters.h"
#include "browse/browse_texts.h"
#include "catalogue/code_translation.h"
#include "platform/amount_format.h"
#include "platform/file_system.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// The translations mark a missing value with a leading "(".
std::string unlessBracketed(std::string text) {
    return !text.empty() && text.front() == '(' ? std::string() : text;
}

// Zero marks an unknown page count or date, which then shows as an empty field.
std::string digitsUnlessZero(std::int64_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

} // namespace

DetailLabels detailLabels(std::string_view language) {
    return detailLabelTexts(languageOfSetting(language));
}

ItemSelection describeItem(const Catalogue &catalogue, const CodeTables &tables, std::int32_t position,
                           std::string_view language, char decimalSeparator, const std::string &workingFolder,
                           ItemSize size) {
    const CatalogueItemView item = catalogue.item(position);
    ItemSelection selection;
    selection.item = shoppingValues(item, position, decimalSeparator);
    const SelectedItem &selected = selection.item;

    ItemDetail &detail = selection.detail;
    std::string name;
    // Same name rule as the secondary clipboard copy: a bracketed name stays empty, otherwise any
    // supplement follows in parentheses.
    if (item.name.empty() || item.name.front() != '(') {
        name = item.name;
        if (!item.nameSupplement.empty())
            name.append(" (").append(item.nameSupplement).append(")");
    }
    // Title and publisher are shown as stored; the other translated or free-text fields are
    // blanked when bracketed.
    detail.values = {name,
                     std::string(item.title),
                     unlessBracketed(xlatePro(tables, item.productCode, language)),
                     unlessBracketed(xlateSub(tables, item.subjectCode, language)),
                     unlessBracketed(std::string(item.instrumentation)),
                     std::string(item.publisher),
                     unlessBracketed(std::string(item.edition))};
    detail.moreValues = {digitsUnlessZero(item.pageCount),
                         digitsUnlessZero(item.publicationDate),
                         unlessBracketed(xlateGra(tables, item.gradeCode, language)),
                         unlessBracketed(xlateSty(tables, item.styleCode, language)),
                         unlessBracketed(xlateCat(tables, item.categoryCode)),
                         std::string(item.itemNumber),
                         "Euro " + selected.unitPrice};
    detail.valuesHint = item.title;
    detail.contentsText = contentsText(item.contents, language);
    detail.weightHint = weightHint(selected.weightGrams, size, language);
    // pictureFileName is always set from the item number, while picturePath is empty when the item
    // number is refused.
    detail.pictureFileName = std::string(item.itemNumber) + ".jpg";
    detail.picturePath = picturePath(workingFolder, item.itemNumber);
    return selection;
}

std::string sizeText(const ItemSize &size) {
    // Joins the dimensions as a*b*c, then drops a leading zero dimension, a trailing one, and a
    // leading one again. So 0*0*5 gives 5, 0*20*0 gives 20, and 0*0*0 gives "0", which
    // weightHintText treats as no size.
    std::string s = std::to_string(size.a) + "*" + std::to_string(size.b) + "*" + std::to_string(size.c);
    auto dropLeadingZero = [&s] {
        if (s.starts_with("0*"))
            s.erase(0, 2);
    };
    dropLeadingZero();
    if (s.ends_with("*0"))
        s.erase(s.size() - 2);
    dropLeadingZero();
    return s;
}

std::string weightHint(std::string_view weightGrams, const ItemSize &size, std::string_view language) {
    return weightHintText(weightGrams, sizeText(size), languageOfSetting(language));
}

std::string contentsText(std::string_view contents, std::string_view language) {
    return contentsText(contents, languageOfSetting(language));
}

bool opensContentsPanel(std::string_view selectionText) {
    // "CONTENTS: " is exactly ten characters and "INHALTSANG" is the start of the German label.
    // The no-contents notices begin with blanks, so they do not open the panel.
    auto start = selectionText.substr(0, 10);
    return start == "CONTENTS: " || start == "INHALTSANG";
}

std::optional<std::string> picturePath(const std::string &workingFolder, std::string_view itemNumber) {
    if (itemNumber.empty())
        return std::nullopt;
    // Item numbers containing a slash, backslash, colon, NUL or ".." give no path and are refused
    // before the path is built.
    for (char c : itemNumber)
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            return std::nullopt;
    if (itemNumber.find("..") != std::string_view::npos)
        return std::nullopt;
    return workingFolder + "/pictures/" + pathFromText(itemNumber) + ".jpg";
}

bool pictureIsCut(std::int32_t widthTwips, std::int32_t heightTwips) {
    // A picture is cut when either dimension exceeds the frame's; one exactly the frame's size is
    // not cut.
    return widthTwips > kPictureFrameWidthTwips || heightTwips > kPictureFrameHeightTwips;
}

std::string pictureHint(std::int32_t widthTwips, std::int32_t heightTwips) {
    if (!pictureIsCut(widthTwips, heightTwips))
        return {};
    return "Parts of this picture have been suppressed. Click to see full picture.";
}

std::string picturePanelCaption(std::string_view pictureFileName) {
    return "Morvantique - " + std::string(pictureFileName);
}

} // namespace mvq
