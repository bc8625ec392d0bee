#pragma once
// The user subsystem's texts in English and German, Windows-1252: the
// checks' messages, the captions that name a field, the texts of the colour
// and font panels.
#include <array>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "user/user_checks.h"

namespace mvq {

// The message of a failed check (some are English in both languages).
std::string userCheckText(UserCheckFailure failure, Language language);

struct ColourPanelTexts {
    std::string caption;
    std::string sample;     // txtCurrentColor
    std::string label;      // Label1
    std::string returnText; // cmdColorGoBack
    std::string returnHint; // its hint; none in English
};
ColourPanelTexts colourPanelTexts(Language language);

struct FontPanelTexts {
    std::string caption;
    std::array<std::string, 4> options; // optFontDefault, optFontBold, optFontLarge, optFontNarrow
    std::string lowerSample;
    std::string upperSample;
    std::string returnText; // cmdFontReturn
};
FontPanelTexts fontPanelTexts(Language language);

// The caption under which the panel shows a control ("Given name" /
// "Vorname"), for messages that name a field.
std::string fieldCaption(std::string_view control, Language language);
// The message refusing a field whose text cannot be stored.
std::string unstorableFieldMessage(std::string_view control, Language language);

} // namespace mvq
