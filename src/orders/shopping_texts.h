#pragma once
// The shopping list's messages and questions in English and German,
// Windows-1252, lines joined by the system's line break.
#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

// addSelectedItem without an order folder; the program ends after it.
std::string noOrderFolderMessage(bool german);
// "Clear list" on the selection panel.
std::string clearListQuestion(std::int64_t lineCount, bool german);
// "Clear the list" on the shopping list panel.
std::string clearTheListQuestion(std::int64_t lineCount, bool german);
// The first question of a quantity change, and the input box's prompt.
std::string quantityQuestion(std::string_view quantityField, std::string_view composerName,
                             std::string_view title, bool german);
std::string quantityPrompt(bool german);
inline constexpr const char *kInputNotNumeric = "Input not numeric. Ignored.";

// A work file that could not be written: the list stays as it was.
std::string addFailedMessage(bool german);
// The same for several lines at once: none of them was added.
std::string linesAddFailedMessage(bool german);
std::string quantityChangeFailedMessage(bool german);
// An add or a quantity that would take the list's total, weight or length
// beyond what the list and an order file hold exactly: nothing changed.
std::string listWouldOverflowMessage(bool german);
// The same for several lines at once: none of them was added.
std::string linesWouldOverflowMessage(bool german);
// A list (written by hand or by another program) whose sums are beyond
// that already: the panel shows its lines, but no total.
std::string listTooLargeMessage(bool german);
std::string clearFailedMessage(bool german);
// The work file could not be read; the program ends.
std::string workFileReadFailedMessage(bool german);
// The selection panel's load could not create the work file; the program ends.
std::string workFileCreateFailedMessage(bool german);

} // namespace mvq
