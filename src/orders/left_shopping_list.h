#pragma once
// A shopping list left behind by an earlier run. The exit commands refuse
// to end while the list holds lines, so a work file that still holds detail
// lines when the program starts was left by a crash, a power cut or a
// killed program; the user is offered to keep it before the file is made
// anew.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/language.h"

namespace mvq {

struct LeftShoppingList {
    std::int32_t lineCount = 0;
    // As the header line wrote them ("MM-DD-YYYY", "hh:mm:ss"); empty when
    // the header does not name them.
    std::string dateText;
    std::string timeText;
};

// The list in the work file at the path; nothing when the file is missing,
// cannot be read or holds no detail line.
std::optional<LeftShoppingList> findLeftShoppingList(const std::string &workFilePath);

} // namespace mvq
