/*
 * Converts between Windows-1252 bytes and UTF-8, and turns "U+" names into UTF-8. A byte becomes
 * its code point directly, except 0x80 to 0x9F, which go through kHighControls, and appendUtf8
 * encodes it. The reverse decodes one UTF-8 sequence at a time and looks its code point up,
 * writing "?" for what the code page cannot hold or for a malformed sequence.
 */
#include "platform/cp1252.h"

#include <array>

namespace mvq {
namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same number, as Windows itself does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks one to four bytes by the code point's size; 0xE9 is below 0x800, so it gives 0xC0|3 = C3
// and 0x80|0x29 = A9.
void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Takes four to six uppercase hex digits only: a lowercase or any other character gives nothing,
// as does a value that is no code point.
std::optional<char32_t> hexValue(std::string_view digits) {
    if (digits.size() < 4 || digits.size() > 6)
        return std::nullopt;
    char32_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    // Code points only, no surrogate halves.
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

// Bytes 0x00 to 0x7F and 0xA0 to 0xFF equal their code points; any other value is searched in the
// 32-entry table, whose index plus 0x80 is the byte.
char fromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

// Splits at single blanks and every piece must be a valid name, so a doubled, leading or trailing
// blank yields an empty piece and the whole text fails.
std::optional<std::string> unicodeNamesToUtf8(std::string_view names) {
    std::string out;
    while (true) {
        const auto blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        if (!name.starts_with("U+"))
            return std::nullopt;
        const auto value = hexValue(name.substr(2));
        if (!value)
            return std::nullopt;
        appendUtf8(out, *value);
        if (blank == std::string_view::npos)
            return out;
        names.remove_prefix(blank + 1);
    }
}

char32_t cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    // One eighth more room for bytes that grow to two or three UTF-8 bytes.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        appendUtf8(out, cp1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            // A continuation byte without a lead, or a byte of 0xF8 and above, gives one "?" and
            // moves on by one byte.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off at the end of the text gives a single "?" for all its remaining
        // bytes.
        if (i + len > text.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // After a bad continuation byte only the lead byte is skipped, so the bytes that follow
        // are read again as new sequences.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += fromCodePoint(cp);
        i += len;
    }
    return out;
}

} // namespace mvq
