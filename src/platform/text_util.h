#pragma once
// Small text helpers shared by every subsystem. Texts are Windows-1252 bytes;
// "blank" means the space character only, as in the publisher's files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mvq {

// True when the text is non-empty and every character is a digit 0 to 9.
bool isAllDigits(std::string_view text);

std::string trimRightBlanks(std::string_view text);
// The same as a view into the text. Inline: the load trims every field of
// every record with it.
inline std::string_view trimRightBlanksView(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.substr(0, end);
}
std::string trimBlanks(std::string_view text);

// The value of a text of digits alone, or nothing when it does not fit.
std::optional<std::int64_t> digitsValue(std::string_view digits);

// A count inside a hint or message: one blank in the sign position, then the digits.
std::string signedNumberText(std::int64_t value);

// Where a number at the start of a text begins: leading blanks and an
// optional sign skipped, as the publisher's old tools read numbers.
struct NumberStart {
    bool negative = false;
    std::size_t digitsAt = 0;
};
NumberStart numberStart(std::string_view text);

// Reads a number from the start of a text the way the publisher's old tools
// did: leading blanks skipped, an optional sign, digits, an optional
// fraction; reading stops at the first character that cannot belong to it.
// No number gives 0.
double leadingNumber(std::string_view text);

} // namespace mvq

namespace mvq {
// Every multi-line message and label text joins its lines with line feed
// followed by carriage return, in that order.
inline constexpr std::string_view kLineBreak = "\n\r";

// The text as a message box or a terminal shows it: each line break (LF CR)
// becomes one line feed. Texts keep their LF CR everywhere else.
std::string withScreenLineBreaks(std::string_view text);

// A message quotes at most this many characters of a bad line, and names at
// most this many bad lines before it gives the count of the rest: a file or
// a paste of any size gives a message a person can read.
inline constexpr std::size_t kMostQuotedCharacters = 80;
inline constexpr std::size_t kMostNamedLines = 20;
// The first kMostQuotedCharacters characters of a text, with "..." after
// them when the text is longer.
std::string quotedForMessage(std::string_view text);
} // namespace mvq
