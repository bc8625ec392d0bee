/*
 * Builds each shell message from English and German literals, choosing German only for
 * Language::German; every other language, Spanish included, gets English. Messages of several
 * lines are joined either with kLineBreak or through joinMessageLines. The functions keep no
 * state, and each call returns a new string.
 */
#include "app/shell_texts.h"

#include "app/message_lines.h"
#include "platform/text_util.h"

#include <vector>

namespace mvq {
namespace {

const char *const kMaximumCaption = "Maximum vertical panel size";
const char *const kMinimumCaption = "Minimum vertical panel size";
// The literal breaks after the escape because the e that follows is a hex digit and would
// otherwise become part of the escape.
const char *const kMaximumCaptionGerman = "Maximum vertikale Panelgr\xF6\xDF"
                                          "e";
const char *const kMinimumCaptionGerman = "Minimum vertikale Panelgr\xF6\xDF"
                                          "e";

// The one language test for every text here: German differs, and any other value means English.
bool inGerman(Language language) {
    return language == Language::German;
}

} // namespace

// The caption offers the other form: a last size of "Minimum" names the maximum, and any other
// value, "Maximum" or an empty string, names the minimum.
std::string panelSizeCaption(const std::string &lastPanelSize, Language language) {
    if (lastPanelSize == "Minimum")
        return inGerman(language) ? kMaximumCaptionGerman : kMaximumCaption;
    return inGerman(language) ? kMinimumCaptionGerman : kMinimumCaption;
}

// The bracketed caption depends only on the language, not on the current size.
std::string panelSizeDesignCaption(Language language) {
    return inGerman(language) ? "[Min/Max Panel]" : "[panel min/max]";
}

// The caption names the action, not the state: a hidden taskbar gives the entry that shows it.
// Only the English captions carry an & before their access key.
std::string taskbarCaption(bool taskbarHidden, Language language) {
    if (taskbarHidden)
        return inGerman(language) ? "Taskbar zeigen" : "&Show taskbar";
    return inGerman(language) ? "Taskbar unterdr\xFC"
                                "cken"
                              : "&Hide taskbar";
}

// Both texts are a question and a note in brackets, on two lines joined by kLineBreak.
std::string rememberHiddenTaskbarQuestion(Language language) {
    const std::string lineBreak(kLineBreak);
    if (inGerman(language))
        return "Wollen Sie da\xDF das Programm n\xE4"
               "chtstes Mal den Taskbar nicht zeigt?" +
               lineBreak + "(Wenn Sie 'Taskbar zeigen' w\xE4hlen, wird 'niemals zeigen' zuruckgestellt.";
    return "Do you want the program to remember to hide the taskbar for future executions?" + lineBreak +
           "(When you select the 'Show taskbar' option, the 'always hide' is reset).";
}

// Both branches print the dimensions as they are given, with blank lines between the panel, the
// screen and the verdict. The German branch builds a vector because a shown taskbar takes two
// lines there, where English needs one.
std::string dimensionsReport(const PanelDimensions &d, bool screenTooSmall, bool taskbarHidden,
                             Language language) {
    using std::to_string;
    if (inGerman(language)) {
        std::vector<std::string> lines{
            "Panelbreite  = " + to_string(d.panelWidth),
            "Panelh\xF6he    = " + to_string(d.panelHeight),
            "",
            "Bildschirmbreite = " + to_string(d.screenWidth),
            "Bildschirmh\xF6he   = " + to_string(d.screenHeight),
            "",
            std::string("Bildschirmgr\xF6\xDF"
                        "e ist ") +
                (screenTooSmall ? "zu klein" : "ausreichend") + " f\xFCr jetztiges Programm.",
            "Maximisierung dieses Panels ist m\xF6glich (Aussicht men\xFC) wenn Bildschirmh\xF6he 12000 ist "
            "oder "
            "mehr.",
        };
        // A hidden taskbar adds one line; a shown one adds the hint and, on a line of its own, the
        // note that it is restored at exit.
        if (taskbarHidden) {
            lines.emplace_back("Taskbar wird nicht gezeigt.");
        } else {
            lines.emplace_back(
                "Taskbar wird gezeigt. Taskbar kann zeitlich unterdruckt werden (Aussicht men\xFC) um "
                "vertikales Raum optimal zu benutzen.");
            lines.emplace_back("Es wird zur\xFC"
                               "ckgestellt bei Programmende.");
        }
        return joinMessageLines(lines);
    }
    // The English report passes its lines as a braced list, its last line chosen by the taskbar
    // state.
    return joinMessageLines({
        "Panel width  = " + to_string(d.panelWidth),
        "Panel height = " + to_string(d.panelHeight),
        "",
        "Screen width = " + to_string(d.screenWidth),
        "Screen height = " + to_string(d.screenHeight),
        "",
        std::string("Screen size is ") + (screenTooSmall ? "too small" : "big enough") +
            " for current application.",
        "Maximizing this panel size is possible (View menu) when the screen height is 12000 or more.",
        taskbarHidden
            ? "The taskbar is hidden."
            : "The taskbar is displayed. You may want to hide the taskbar (View menu) to benefit from the "
              "maximum screen height. It will be restored upon program exit.",
    });
}

// The first sentence states the case, and the second line tells the user to export or clear the
// list.
std::string unexportedListMessage(Language language) {
    const std::string lineBreak(kLineBreak);
    return inGerman(language) ? "Sie machten eine Einkaufsliste aber es wurde nicht exportiert." + lineBreak +
                                    "Entweder exportieren oder Einkaufsliste l\xF6schen."
                              : "You made a shopping list but did not export it." + lineBreak +
                                    "You must either export the shopping list or (to delete this "
                                    "information) clear it.";
}

// The break is doubled, so a blank line separates the thanks from the question.
std::string exitQuestion(Language language) {
    const std::string lineBreak(kLineBreak);
    return inGerman(language)
               ? "Vielen Dank - Morvantique Verlag." + lineBreak + lineBreak + "Programm beenden?"
               : "Thank you for shopping with Morvantique Verlag." + lineBreak + lineBreak +
                     "Exit application?";
}

// The parent path is appended as given, with no quoting.
std::string orderFolderWhere(bool inHomeFolder, const std::string &parent, Language language) {
    if (inHomeFolder)
        return inGerman(language) ? "im Home-Ordner" : "in your home folder";
    return (inGerman(language) ? "im Ordner " : "in the folder ") + parent;
}

// The German notice is the same with or without wasFile; only the English one adds "instead" when
// a file had the folder's name.
std::string orderFolderCreatedMessage(const std::string &where, bool wasFile, const std::string &folder,
                                      Language language) {
    if (inGerman(language))
        return "Folder kreiert" + where + " - " + folder;
    if (wasFile)
        return "Created the folder" + where + " instead - " + folder;
    return "Created the folder" + where + " - " + folder;
}

// The name and the place are inserted as given, and the question stands on a second line.
std::string orderFolderQuestion(const std::string &name, const std::string &where, Language language) {
    const std::string lineBreak(kLineBreak);
    return inGerman(language)
               ? "Dieses Programm braucht Folder " + name + " " + where + "." + lineBreak + "Jetzt anmachen?"
               : "This program needs folder " + name + " to be created " + where + "." + lineBreak +
                     "Do you want to create it now?";
}

} // namespace mvq
