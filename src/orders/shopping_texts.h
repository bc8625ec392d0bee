#pragma once
// The shopping list's messages and questions in English and German,
// Windows-1252, lines joined by the system's line break.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace mvq {

struct KeptListCheck;
struct LeftShoppingList;
struct PostageChoice;
struct PostageLabel;

// addSelectedItem without an order folder; the program ends after it.
std::string noOrderFolderMessage(Language language);
// "Clear list" on the selection panel.
std::string clearListQuestion(std::int64_t lineCount, Language language);
// "Clear the list" on the shopping list panel.
std::string clearTheListQuestion(std::int64_t lineCount, Language language);
// The first question of a quantity change, and the input box's prompt.
std::string quantityQuestion(std::string_view quantityField, std::string_view composerName,
                             std::string_view title, Language language);
std::string quantityPrompt(Language language);
inline constexpr const char *kInputNotNumeric = "Input not numeric. Ignored.";

// A work file that could not be written: the list stays as it was.
std::string addFailedMessage(Language language);
// The same for several lines at once: none of them was added.
std::string linesAddFailedMessage(Language language);
std::string quantityChangeFailedMessage(Language language);
// An add or a quantity that would take the list's total, weight or length
// beyond what the list and an order file hold exactly: nothing changed.
std::string listWouldOverflowMessage(Language language);
// The same for several lines at once: none of them was added.
std::string linesWouldOverflowMessage(Language language);
// A list (written by hand or by another program) whose sums are beyond
// that already: the panel shows its lines, but no total.
std::string listTooLargeMessage(Language language);
std::string clearFailedMessage(Language language);
// The work file could not be read; the program ends.
std::string workFileReadFailedMessage(Language language);
// The selection panel's load could not create the work file; the program ends.
std::string workFileCreateFailedMessage(Language language);

// The start message: the new prices ("old line price -> new price") and
// the items no longer in the catalogue, then, when there are such items,
// the question whether to remove them (asked Yes/No). Empty when there is
// nothing to say.
std::string keptListMessage(const KeptListCheck &check, Language language, char decimalSeparator);
// When the work file cannot take today's prices: the program ends rather
// than export a price the customer was told has changed.
std::string keptListNotUpdatedMessage(Language language);
// When the gone items cannot be taken off the list.
std::string goneItemsNotRemovedMessage(Language language);

// The Yes/No question: keep the lines, or start a new, empty list.
std::string keepLeftListQuestion(const LeftShoppingList &list, Language language);

// The list's postage area and delivery kind as the panel shows them, or
// what the user profile lacks.
PostageLabel postageLabel(const PostageChoice &choice, Language language);
// "grams" or "kg" beside the total weight.
std::string weightUnitText(std::int64_t grams, Language language);

// The postage rules panel's text lines, in English or German.
std::vector<std::string> postageRulesLines(Language language);

} // namespace mvq
