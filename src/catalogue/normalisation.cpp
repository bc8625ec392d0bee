#include "catalogue/normalisation.h"

#include "platform/case_map.h"

#include <array>

namespace mvq {
namespace {

// Replacement of each byte: empty means "keep the byte".
struct AccentTable {
    std::array<const char*, 256> simple{};
    std::array<const char*, 256> extended{};

    void set(const char* bytes, const char* plain, const char* ext) {
        for (const char* p = bytes; *p; ++p) {
            auto c = static_cast<unsigned char>(*p);
            simple[c] = plain;
            extended[c] = ext;
        }
    }

    AccentTable() {
        set("\xC0\xC1\xC2\xC3", "A", "A");
        set("\xC4", "A", "AE");
        set("\xC5", "A", "AA");
        set("\xC6", "AE", "AE");
        set("\xC7", "C", "C");
        set("\xD0", "D", "D");
        set("\xC8\xC9\xCA\xCB", "E", "E");
        set("\xCC\xCD\xCE\xCF", "I", "I");
        set("\xD1", "N", "N");
        set("\xD2\xD3\xD4\xD5", "O", "O");
        set("\xD6\xD8", "O", "OE");
        set("\xDE", "TH", "TH");
        set("\xD9\xDA\xDB", "U", "U");
        set("\xDC", "U", "UE");
        set("\xDD", "Y", "Y");
        set("\xE0\xE1\xE2\xE3", "a", "a");
        set("\xE4", "a", "ae");
        set("\xE5", "a", "aa");
        set("\xE6", "ae", "ae");
        set("\xE7", "c", "c");
        set("\xF0", "d", "d");
        set("\xE8\xE9\xEA\xEB", "e", "e");
        set("\xEC\xED\xEE\xEF", "i", "i");
        set("\xF1", "n", "n");
        set("\xF2\xF3\xF4\xF5", "o", "o");
        set("\xF6\xF8", "o", "oe");
        set("\xDF", "ss", "ss");
        set("\xFE", "th", "th");
        set("\xF9\xFA\xFB", "u", "u");
        set("\xFC", "u", "ue");
        set("\xFD", "y", "y");
    }
};

const AccentTable& accentTable() {
    static const AccentTable table;
    return table;
}

bool isSign(char c) {
    switch (c) {
    case '.':
    case ',':
    case '(':
    case ')':
    case ';':
    case ':':
    case '/':
    case '[':
    case ']':
    case '!':
    case '?':
    case '*':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string noAccents(std::string_view text, bool extendedRules) {
    const auto& table = extendedRules ? accentTable().extended : accentTable().simple;
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        const char* replacement = table[static_cast<unsigned char>(c)];
        if (replacement)
            result += replacement;
        else
            result += c;
    }
    return result;
}

std::string noSigns(std::string_view text) {
    std::string result(text.size() + 2, ' ');
    for (std::size_t i = 0; i < text.size(); ++i)
        result[i + 1] = isSign(text[i]) ? ' ' : text[i];
    return result;
}

bool IsAllUnaccented(std::string_view text) {
    for (char c : text) {
        unsigned char u = upperCaseByte(static_cast<unsigned char>(c));
        bool accepted = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '=' || u == '-' ||
                        u == ' ' || u == '.' || u == ',' || u == '(' || u == ')' || u == '#';
        if (!accepted)
            return false;
    }
    return true;
}

} // namespace mvq
