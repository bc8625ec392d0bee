#pragma once
// The checks Return runs on the user information panel before anything is
// written, and the refusal of text the file cannot hold.
#include "user/user_panel_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace mvq {

// The fourteen checks, in the order they run; card
// checks apply only while "Individual" is selected.
enum class UserCheckFailure {
    MissingName,
    MissingAddress,
    MissingContact,
    CardPart1,
    CardPart2,
    CardPart3,
    CardPart4,
    CardMonth,
    CardYear,
    CardType,
    MissingCardHolder,
    CheckValueLength,
    CheckValueNotNumeric,
    EmailWithoutAt,
};
// The first check that fails, or nothing when all pass.
std::optional<UserCheckFailure> firstFailingCheck(const UserPanelValues &values);

// A field of the panel as typed (UTF-8 from the screen or the console).
struct TypedField {
    std::string_view control;  // objectName, e.g. "txtFirstName"
    std::string_view utf8Text; // the text as typed
};

// The Windows-1252 text of a typed value, or nothing when it holds a line
// break or a character the code page cannot store: the file keeps one entry
// a line in that code page, and anything else would come back changed.
std::optional<std::string> storableText(std::string_view utf8Text);

// The panel's text controls and option buttons by objectName, for callers
// that fill UserPanelValues from named fields (the panel, the console tool).
// Nothing for a name that is not one of them.
std::string *panelTextField(UserPanelValues &values, std::string_view control);
bool *panelOptionField(UserPanelValues &values, std::string_view control);
// Selecting an option deselects the others of its group, as on the panel.
void selectPanelOption(UserPanelValues &values, std::string_view control, bool selected);

} // namespace mvq
