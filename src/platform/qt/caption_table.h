#pragma once
// A panel's texts in both languages, side by side: a table of captions, tool
// tips and screen reader names keyed by the objectName of the widget they
// belong to, and pairs for the texts a panel composes or shows in a message.
// The texts are Windows-1252 byte strings, converted once, when applied.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/language.h"

class QWidget;

namespace mvq {

// Which text of the widget a row sets. Caption is a group box's title and
// any other widget's text.
enum class TextRole { Caption, ToolTip, AccessibleName, AccessibleDescription, WindowTitle };

// German left out: the German panel keeps the text the English one was
// built with (a state shown in a box, or a caption that is the same).
inline constexpr const char *kAsEnglish = nullptr;
// English left out: the English panel has no such text (a hint that only
// German gives).
inline constexpr const char *kNoEnglish = nullptr;

struct CaptionRow {
    const char *objectName;
    TextRole role;
    const char *english;
    const char *german;
};

struct TextPair {
    const char *english;
    const char *german;
    const char *in(Language language) const { return language == Language::German ? german : english; }
};

// Sets the text of each row in the language, on the one widget under the
// roots (roots included) with the row's objectName. Returns the object names
// that named no such widget, or more than one, so that tests can tell a table
// that no longer fits its panel.
std::vector<std::string> applyCaptionTable(std::initializer_list<QWidget *> roots,
                                           std::span<const CaptionRow> rows, Language language);

} // namespace mvq
