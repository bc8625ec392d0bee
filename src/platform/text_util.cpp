/*
 * Parses and formats short texts: digit checks and values, blank trimming, numbers read the way
 * the publisher's old tools read them, and message texts with screen line breaks and a length
 * limit.
 */
#include "platform/text_util.h"

#include <limits>

namespace mvq {

bool isAllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string trimRightBlanks(std::string_view text) {
    return std::string(trimRightBlanksView(text));
}

std::string trimBlanks(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    // Leading blanks are removed first, and the rest goes to trimRightBlanks, so "  ab  " gives
    // "ab".
    return trimRightBlanks(text.substr(begin));
}

std::optional<std::int64_t> digitsValue(std::string_view digits) {
    if (!isAllDigits(digits))
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        // This is checked before each step so that value * 10 + 9 can never pass the int64
        // maximum. A longer digit string gives nothing rather than wrapping.
        if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string signedNumberText(std::int64_t value) {
    // Zero and positive values get a blank in the sign's place: 5 gives " 5" and -5 gives "-5".
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

NumberStart numberStart(std::string_view text) {
    NumberStart start;
    // i is a reference to digitsAt, so skipping blanks and the sign moves the result itself: "
    // -12" gives negative and digitsAt 3.
    std::size_t &i = start.digitsAt;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        start.negative = text[i] == '-';
        ++i;
    }
    return start;
}

double leadingNumber(std::string_view text) {
    auto [negative, i] = numberStart(text);
    double value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    // A sign or a dot without any digit is no number, so "-" and "." both give 0. " -3.25x" gives
    // -3.25, because reading stops at the x.
    if (!any)
        return 0;
    return negative ? -value : value;
}

} // namespace mvq

namespace mvq {

std::string withScreenLineBreaks(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // Only the LF CR pair is collapsed: "a\n\rb" becomes "a\nb", while a lone LF or CR is
        // copied as it is.
        if (text.compare(pos, kLineBreak.size(), kLineBreak) == 0) {
            lines += '\n';
            pos += kLineBreak.size();
        } else {
            lines += text[pos++];
        }
    }
    return lines;
}

std::string quotedForMessage(std::string_view text) {
    // A 100-character text gives its first 80 characters followed by "...", 83 in all.
    if (text.size() <= kMostQuotedCharacters)
        return std::string(text);
    return std::string(text.substr(0, kMostQuotedCharacters)) + "...";
}

} // namespace mvq
