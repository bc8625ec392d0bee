#pragma once
// The shell's texts in English and German, Windows-1252: leaving the
// program, the order folder's question and notice, the panel size and
// taskbar entries and the screen dimensions report.
#include <string>

#include "app/panel_size.h"
#include "platform/language.h"

namespace mvq {

// Exit with a list not exported (refused), and the question before leaving.
std::string unexportedListMessage(Language language);
std::string exitQuestion(Language language);

// Where the order folder is, for the messages about it: the home folder,
// or the folder parent (as a message shows a path).
std::string orderFolderWhere(bool inHomeFolder, const std::string &parent, Language language);
// The notice after the order folder was made (where a file of its name was
// when wasFile), and the question before.
std::string orderFolderCreatedMessage(const std::string &where, bool wasFile, const std::string &folder,
                                      Language language);
std::string orderFolderQuestion(const std::string &name, const std::string &where, Language language);

// Caption of the panel size entry: the form that is not current.
std::string panelSizeCaption(const std::string &lastPanelSize, Language language);
// The design captions the entry keeps on a screen that is too small.
std::string panelSizeDesignCaption(Language language);
std::string taskbarCaption(bool taskbarHidden, Language language);
std::string rememberHiddenTaskbarQuestion(Language language);
std::string dimensionsReport(const PanelDimensions &twips, bool screenTooSmall, bool taskbarHidden,
                             Language language);

} // namespace mvq
