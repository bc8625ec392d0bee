/*
 * Reads the work file's lines, counts those starting with 'D' as detail lines, and takes the date
 * and time from the first line that starts with the list header. A file that cannot be read or
 * holds no detail line gives nothing.
 */
#include "orders/left_shopping_list.h"

#include "platform/date_texts.h"
#include "platform/text_file.h"
#include "platform/text_util.h"

#include <limits>
#include <string_view>

namespace mvq {
namespace {

constexpr std::string_view kHeaderStart = "HShopping list for Morvantique - ";

} // namespace

std::optional<LeftShoppingList> findLeftShoppingList(const std::string &workFilePath) {
    auto lines = readTextLines(workFilePath, kListFileLimit);
    if (!lines)
        return std::nullopt;
    LeftShoppingList list;
    std::int64_t count = 0;
    for (const auto &line : *lines) {
        if (!line.empty() && line.front() == 'D')
            ++count;
        else if (list.dateText.empty() && line.starts_with(kHeaderStart)) {
            // "MM-DD-YYYY - hh:mm:ss"
            std::string_view stamp = std::string_view(line).substr(kHeaderStart.size());
            // The text is split at the first " - " after the header, so the time part keeps
            // anything that follows it; without one, both texts stay empty.
            const auto dash = stamp.find(" - ");
            if (dash != std::string_view::npos) {
                list.dateText = trimBlanks(std::string(stamp.substr(0, dash)));
                list.timeText = trimBlanks(std::string(stamp.substr(dash + 3)));
            }
        }
    }
    if (count == 0)
        return std::nullopt;
    list.lineCount =
        static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
    return list;
}

} // namespace mvq
