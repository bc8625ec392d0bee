#pragma once
// The captions and hints of the start panel. The panel is built with its
// design captions (English); choosing a language option sets the captions
// of that language, English, German or Spanish side by side. The address
// and the agreement come from the core (app/start_panel_texts.h).
#include "platform/qt/caption_table.h"

#include <span>
#include <string>

namespace mvq {

// The captions and hints the panel is built with. The hints stay English.
std::span<const CaptionRow> startPanelDesignCaptions();

struct StartLanguageTexts {
    const char *cancel;
    const char *accept;
    const char *screen;
    const char *licensee;
    const char *doNotShow;
    const char *suppress;
    const char *thankYou;
    const char *pleaseAccept;
};

// The captions for "Deutsch", "Castellano" or, for any other language,
// English.
const StartLanguageTexts &startLanguageTexts(const std::string &language);

// The list's name for a screen reader while it holds no agreement.
inline constexpr const char *kLicenseListName = "License agreement";
inline constexpr const char *kDeveloperPasswordPrompt = "Enter developer password";
// The window title, followed by the version and the revision.
inline constexpr const char *kStartPanelTitle = "Morvantique Offline Catalogue - Start panel - ";

} // namespace mvq
