#include "orders/order_codes.h"

#include "orders/order_again.h"
#include "orders/order_texts.h"
#include "orders/shopping_list.h"
#include "platform/text_lines.h"
#include "platform/text_util.h"
#include "run/selected_item.h"

#include <algorithm>

namespace mvq {
namespace {

bool isSeparator(char c) {
    return c == '\t' || c == ';';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Signs, digits and one decimal point or comma: meant as a quantity, even
// when it is not a usable one.
bool looksLikeNumber(std::string_view word) {
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : word) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if ((c == '.' || c == ',') && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A character Windows-1252 cannot hold arrives as "?", and digits of other
// scripts ("\uFF13", "\u0663", "\u4E09") are among them; superscripts and
// fractions are Windows-1252 bytes above 127. None of them is an ASCII digit.
bool isForeignDigitOrUnknown(char c) {
    return c == '?' || static_cast<unsigned char>(c) >= 0x80;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A last word meant as a quantity: a number as looksLikeNumber sees it, or
// a word without letters that holds a digit of any kind. It is a quantity
// only when it is ASCII digits alone (takeQuantity); digits of another
// script are never read as none, which would give 1.
bool meantAsQuantity(std::string_view word) {
    if (looksLikeNumber(word))
        return true;
    bool digit = false;
    for (char c : word) {
        if (isAsciiLetter(c))
            return false;
        digit = digit || (c >= '0' && c <= '9') || isForeignDigitOrUnknown(c);
    }
    return digit;
}

// An order code with a character Windows-1252 cannot hold names no item:
// the code search reads signs as blanks, and "MV1234\uFF13" would
// otherwise find MV1234.
std::optional<std::int32_t> findCode(const OrderCodeIndex &index, std::string_view code) {
    if (code.find('?') != std::string_view::npos)
        return std::nullopt;
    return index.find(code);
}

void takeQuantity(OrderCodeLine &line, std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return; // no quantity: 1
    const auto value = isAllDigits(text) && text.size() <= 9 ? digitsValue(text) : std::nullopt;
    line.quantityValid = value && *value >= 1 && *value <= kMostOrderQuantity;
    line.quantity = value ? *value : 0;
}

OrderCodeLine readLine(std::size_t number, std::string_view text, const OrderCodeIndex &index) {
    OrderCodeLine line;
    line.lineNumber = number;
    line.text = std::string(text);
    const auto separator = std::find_if(text.begin(), text.end(), isSeparator);
    if (separator != text.end()) {
        const auto at = static_cast<std::size_t>(separator - text.begin());
        line.code = std::string(trimmed(text.substr(0, at)));
        auto rest = text.substr(at + 1);
        const auto next = std::find_if(rest.begin(), rest.end(), isSeparator);
        takeQuantity(line, rest.substr(0, static_cast<std::size_t>(next - rest.begin())));
        line.position = findCode(index, line.code);
        return line;
    }
    const std::string_view whole = trimmed(text);
    const auto lastBlank = whole.find_last_of(' ');
    if (lastBlank != std::string_view::npos && meantAsQuantity(whole.substr(lastBlank + 1))) {
        const std::string head(trimmed(whole.substr(0, lastBlank)));
        auto headPosition = findCode(index, head);
        auto wholePosition = headPosition ? std::nullopt : findCode(index, whole);
        if (!wholePosition) {
            line.code = head;
            line.position = headPosition;
            takeQuantity(line, whole.substr(lastBlank + 1));
            return line;
        }
    }
    line.code = std::string(whole);
    line.position = findCode(index, line.code);
    return line;
}

} // namespace

std::vector<OrderCodeLine> readOrderCodes(std::string_view text, const OrderCodeIndex &index) {
    std::vector<OrderCodeLine> lines;
    std::size_t number = 0;
    for (std::string_view line : TextLines(text)) {
        ++number;
        if (line.find_first_not_of(" \t;") == std::string_view::npos)
            continue;
        lines.push_back(readLine(number, line, index));
    }
    return lines;
}

std::vector<std::string> orderCodeDetailLines(const std::vector<OrderCodeLine> &lines,
                                              const Catalogue &catalogue, char decimalSeparator) {
    std::vector<std::string> detail;
    for (const auto &line : lines)
        if (line.usable())
            detail.push_back(makeDetailLine(
                shoppingValues(catalogue.item(*line.position), *line.position, decimalSeparator),
                line.quantity));
    return detail;
}

std::string orderCodeLineText(const OrderCodeLine &line, const Catalogue &catalogue, Language language,
                              char decimalSeparator) {
    if (!line.position)
        return orderCodeRefusalText(OrderCodeRefusal::NotInCatalogue, language);
    if (!line.quantityValid)
        return orderCodeRefusalText(OrderCodeRefusal::QuantityOutOfRange, language);
    const SelectedItem item =
        shoppingValues(catalogue.item(*line.position), *line.position, decimalSeparator);
    return std::to_string(line.quantity) + " x " + item.title + "  " + trimBlanks(item.unitPrice);
}

bool allOrderCodesUsable(const std::vector<OrderCodeLine> &lines) {
    return std::all_of(lines.begin(), lines.end(), [](const OrderCodeLine &line) { return line.usable(); });
}

std::string orderCodeProblem(const OrderCodeLine &line) {
    const std::string where =
        "line " + std::to_string(line.lineNumber) + ": " + quotedForMessage(line.code) + ": ";
    if (!line.position)
        return where + "not in this catalogue";
    return where + "quantity not a whole number from 1 to 99999";
}

std::string orderCodeProblems(const std::vector<OrderCodeLine> &lines) {
    std::string text;
    std::size_t bad = 0;
    for (const auto &line : lines) {
        if (line.usable())
            continue;
        if (++bad > kMostNamedLines)
            continue;
        if (!text.empty())
            text += kLineBreak;
        text += orderCodeProblem(line);
    }
    if (bad > kMostNamedLines)
        text += std::string(kLineBreak) + "... and " + std::to_string(bad - kMostNamedLines) +
                " more lines that cannot be added";
    return text;
}

} // namespace mvq
