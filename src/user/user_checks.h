#pragma once
// The checks Return runs on the user information panel before anything is
// written, and the refusal of text the file cannot hold.
#include "platform/language.h"
#include "user/user_panel_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace mvq {

// The message of the first of the fourteen checks that fails, in the
// panel's language, or nothing when all pass. Card
// checks apply only while "Individual" is selected.
std::optional<std::string> firstFailingCheck(const UserPanelValues &values, Language language);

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

// The caption under which the panel shows a control ("Given name" /
// "Vorname"), for messages that name a field.
std::string fieldCaption(std::string_view control, Language language);

// The message refusing a field whose text cannot be stored.
std::string unstorableFieldMessage(std::string_view control, Language language);

} // namespace mvq
