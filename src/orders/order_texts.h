#pragma once
// The texts of the order files in English and German, Windows-1252, lines
// joined by the system's line break: the export's refusals and questions,
// ordering again, the history panel's questions, the order buttons' hints.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/language.h"

namespace mvq {

struct ExportedList;
struct OrderAgainPlan;
struct OrderCodeLine;
struct OrderFolderScan;
enum class PastOrderRefusal;

// The export's refusals.
std::string noUserInformationMessage(Language language);
std::string insufficientUserInformationMessage();
std::string emptyListMessage(Language language);
// A user order number (userOrderBox) or remark the order file cannot store.
std::string notStorableMessage(bool userOrderBox, Language language);
std::string numbersExhaustedMessage(const std::string &folder, Language language);
std::string writeFailedMessage(const std::string &folder, const std::string &reason, Language language);
// The shopping list could not be marked as exported: no order was written.
std::string markFailedMessage(Language language);
// The refusals of an order the file could not hold as the user meant it.
std::string paymentUnreadableMessage(const std::string &keyProblem, Language language);
std::string amountTooLargeMessage(Language language);
std::string priceNotAsListedMessage(std::int32_t line, Language language);
std::string noUserOrderQuestion(Language language);
std::string orderSavedQuestion(const std::string &path, Language language);
std::string emailOfferQuestion(const std::string &address, Language language);
// A mail program that opened the message but could not attach the file.
std::string attachYourselfMessage(const std::string &address, const std::string &path, Language language);
std::string noMailHandlerMessage(const std::string &path, Language language);
// When an order file whose path a mail program may misread cannot be
// copied to a plain path for the e-mail.
std::string noMailCopyMessage(const std::string &path, const std::string &address, Language language);

// Appends the entries to a message, one an indented line; beyond the
// twentieth only how many more there are.
void appendNamedEntries(std::string &text, const std::vector<std::string> &entries, Language language);
// The message after the lines were added.
std::string orderAgainMessage(const OrderAgainPlan &plan, Language language, char decimalSeparator);
// Asked before an order's lines go onto a list they were added to already.
std::string orderAgainTwiceQuestion(const std::string &orderFileName, Language language);
// An order file that is not one.
std::string unreadableOrderMessage(const std::string &path, Language language);
// An order file beyond kOrderFileLimit, which is not read.
std::string orderTooLargeMessage(const std::string &path, Language language);
// Why the order file at path (as a message names it) cannot be ordered again.
std::string pastOrderRefusalText(PastOrderRefusal refusal, const std::string &path, Language language);

// List2's entries as the panel shows them in the language: German ones
// with the day first ("17.12.2026 - 10:31").
std::vector<std::string> dateTimesShown(std::vector<std::string> dateTimes, Language language);
std::string highestFileRefusal(Language language);
std::string deleteOrderFileQuestion(const std::string &name, Language language);
std::string eraseAllQuestion(std::int16_t count, Language language);
std::string deleteFailedMessage(const std::vector<std::string> &names, Language language);
std::string orderFolderUndefinedMessage(Language language);

// The question of the next export: Yes empties the list without a new
// order, No exports it once more as a new one.
std::string alreadyExportedQuestion(const ExportedList &order, Language language);
// The question at the start, for a list left by the last run: Yes empties
// it, No keeps it.
std::string leftListExportedQuestion(const ExportedList &order, std::int32_t lineCount, Language language);

// Its hint: the count and the highest number, or the plain explanation
// while no number above 0 is in use.
std::string historyButtonHint(const OrderFolderScan &scan, Language language);
// The Export button's hint: the number the next order file gets.
std::string exportButtonHint(const OrderFolderScan &scan, Language language);

// What the panel says under the box while lines cannot be added: their
// numbers and that Add takes all or none. Empty when all can be added.
std::string orderCodeProblemsText(const std::vector<OrderCodeLine> &lines, Language language);
// The line of a code that cannot be added, instead of its item.
enum class OrderCodeRefusal { NotInCatalogue, QuantityOutOfRange };
std::string orderCodeRefusalText(OrderCodeRefusal refusal, Language language);

} // namespace mvq
