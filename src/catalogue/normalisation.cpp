/*
 * Builds byte tables for Windows-1252 text once, on first use, and runs names and search texts
 * through them in single passes. convertToLowercase respaces slashes, then checks the fixed
 * replacement and the exception list, and finally lower-cases in place while dropping commas.
 * appendNoAccents replaces bytes from the plain or the extended accent table. appendNoSigns turns
 * punctuation into blanks and frames the text in blanks. IsAllUnaccented checks each byte against
 * a table built with upperCaseByte.
 */
#include "catalogue/normalisation.h"

#include "platform/case_map.h"

#include <array>

namespace mvq {
namespace {

constexpr std::string_view kKrwStrings = "KRW GUITAR STRINGS";
constexpr std::string_view kKrwName = "KRW, Strings";

// Replacement of every byte; an empty entry keeps the byte as it is.
using FoldTable = std::array<std::string_view, 256>;

// Two tables indexed by byte: plain folds each listed accented letter to its base letters, and
// extended does the same but spells some letters out in two letters.
struct AccentTables {
    FoldTable plain{};
    FoldTable extended{};

    // set writes both tables but spelled writes only the extended one, so the spelled calls must
    // follow the set calls for the same bytes, or set would overwrite the spellings.
    AccentTables() {
        auto set = [this](std::string_view letters, std::string_view replacement) {
            for (char c : letters) {
                plain[static_cast<unsigned char>(c)] = replacement;
                extended[static_cast<unsigned char>(c)] = replacement;
            }
        };
        auto spelled = [this](std::string_view letters, std::string_view replacement) {
            for (char c : letters)
                extended[static_cast<unsigned char>(c)] = replacement;
        };
        set("\xC0\xC1\xC2\xC3\xC4\xC5", "A");
        set("\xC6", "AE");
        set("\xC7", "C");
        set("\xD0", "D");
        set("\xC8\xC9\xCA\xCB", "E");
        set("\xCC\xCD\xCE\xCF", "I");
        set("\xD1", "N");
        set("\xD2\xD3\xD4\xD5\xD6\xD8", "O");
        set("\xDE", "TH");
        set("\xD9\xDA\xDB\xDC", "U");
        set("\xDD", "Y");
        set("\xE0\xE1\xE2\xE3\xE4\xE5", "a");
        set("\xE6", "ae");
        set("\xE7", "c");
        set("\xF0", "d");
        set("\xE8\xE9\xEA\xEB", "e");
        set("\xEC\xED\xEE\xEF", "i");
        set("\xF1", "n");
        set("\xF2\xF3\xF4\xF5\xF6\xF8", "o");
        set("\xDF", "ss");
        set("\xFE", "th");
        set("\xF9\xFA\xFB\xFC", "u");
        set("\xFD", "y");
        // \xFF (y with diaeresis) is deliberately left out: it is kept.

        spelled("\xC4", "AE");
        spelled("\xC5", "AA");
        spelled("\xD6\xD8", "OE");
        spelled("\xDC", "UE");
        spelled("\xE4", "ae");
        spelled("\xE5", "aa");
        spelled("\xF6\xF8", "oe");
        spelled("\xFC", "ue");
    }
};

struct SignTables {
    // isSign marks the bytes that appendNoSigns turns into blanks; unaccented marks the bytes that
    // IsAllUnaccented accepts.
    std::array<bool, 256> isSign{};
    std::array<bool, 256> unaccented{};

    SignTables() {
        for (char c : std::string_view(".,();:/[]!?*"))
            isSign[static_cast<unsigned char>(c)] = true;
        constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ=0123456789- .,()#";
        // A byte passes when its upper-case form is one of the allowed ones,
        // so the test needs no upper-cased copy of the text.
        for (int c = 0; c < 256; ++c)
            unaccented[c] = allowed.find(static_cast<char>(upperCaseByte(static_cast<unsigned char>(c)))) !=
                            std::string_view::npos;
    }
};

// The function-local static is built on the first call, and the language makes sure that happens
// only once even when several threads call at the same time.
const AccentTables &accentTables() {
    static const AccentTables tables;
    return tables;
}

const SignTables &signTables() {
    static const SignTables tables;
    return tables;
}

// Decides whether the next character keeps its case; the first character of a name keeps it
// through the i > 0 test instead.
bool startsWord(char previous) {
    return previous == ' ' || previous == '-' || previous == '.';
}

// Blanks around a slash are dropped and the slash gets exactly one blank on
// each side.
std::string spaceSlashes(std::string_view name) {
    // "a/b" and "a  /  b" both become "a / b"; blanks not followed by a slash are written out
    // before the next character, and trailing blanks stay unless they follow a final slash.
    std::string s;
    s.reserve(name.size() + 8);
    std::size_t pendingBlanks = 0; // blanks not yet written: they go if a slash follows
    bool afterSlash = false;       // blanks right after a slash go as well
    for (char c : name) {
        if (c == ' ') {
            if (!afterSlash)
                ++pendingBlanks;
            continue;
        }
        if (c == '/') {
            pendingBlanks = 0;
            s += " / ";
            afterSlash = true;
            continue;
        }
        s.append(pendingBlanks, ' ');
        pendingBlanks = 0;
        afterSlash = false;
        s += c;
    }
    s.append(pendingBlanks, ' ');
    return s;
}

} // namespace

std::string convertToLowercase(std::string_view name, bool upperCaseFamilyName,
                               const std::vector<NameCaseException> &exceptions) {
    std::string s = spaceSlashes(name);
    // The search runs on the respaced text before any case change, so only that upper-case
    // spelling is replaced.
    if (s.find(kKrwStrings) != std::string::npos)
        return std::string(kKrwName);

    // Exceptions are looked up only when names are lower-cased; the first matching one in list
    // order wins, and one with an empty family name is skipped.
    if (!upperCaseFamilyName) {
        for (const auto &exception : exceptions)
            if (!exception.upperCaseFamilyName.empty() &&
                s.find(exception.upperCaseFamilyName) != std::string::npos)
                return exception.mixedCaseName;
    }

    // Lower-case and drop commas in place; the case rule looks at the
    // character before, commas included, so it reads the original bytes.
    std::size_t out = 0;
    // "BACH, JOHANN" becomes "Bach Johann": A, C and H are lowered because a letter precedes them,
    // the comma is dropped, and J keeps its case because the original byte before it is a blank.
    char previous = 0;
    // out never passes i, and s[i] is read into previous before s[out] is written, so writing in
    // place never loses a byte that is still to be read.
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (!upperCaseFamilyName && i > 0 && !startsWord(previous))
            c = static_cast<char>(lowerCaseByte(static_cast<unsigned char>(c)));
        previous = s[i];
        if (c != ',')
            s[out++] = c;
    }
    s.resize(out);
    return s;
}

void appendNoAccents(std::string &out, std::string_view text, bool extendedRules) {
    // Bytes with an empty entry, which include every byte below 0x80, are copied unchanged.
    const auto &table = extendedRules ? accentTables().extended : accentTables().plain;
    for (char c : text) {
        std::string_view replacement = table[static_cast<unsigned char>(c)];
        if (replacement.empty())
            out += c;
        else
            out += replacement;
    }
}

std::string noAccents(std::string_view text, bool extendedRules) {
    std::string result;
    result.reserve(text.size() + 4);
    appendNoAccents(result, text, extendedRules);
    return result;
}

void appendNoSigns(std::string &out, std::string_view text) {
    const auto &isSign = signTables().isSign;
    // "a.b" becomes " a b ", so a search for " b " finds the last word; only the bytes appended
    // from start on are rewritten, and earlier contents of out are left alone.
    out += ' ';
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i)
        if (isSign[static_cast<unsigned char>(out[i])])
            out[i] = ' ';
    out += ' ';
}

std::string noSigns(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    appendNoSigns(result, text);
    return result;
}

bool IsAllUnaccented(std::string_view text) {
    const auto &unaccented = signTables().unaccented;
    for (char c : text)
        if (!unaccented[static_cast<unsigned char>(c)])
            return false;
    return true;
}

// These lines are written apart from the tables, so a change to the folding needs a matching
// change here.
std::vector<std::string> accentExplanationLines() {
    return {
        "When not accent sensitive, character translation is:",
        "   \xC0\xC1\xC2\xC3\xC4\xC5=A, \xC8\xC9\xCA\xCB=E, \xCC \xCD \xCE \xCF=I, "
        "\xD2\xD3\xD4\xD5\xD6\xD8=O, \xD9\xDA\xDB\xDC=U",
        "   \xE0\xE1\xE2\xE3\xE4\xE5=a, \xE8\xE9\xEA\xEB=e, \xEC \xED \xEE \xEF=i, "
        "\xF2\xF3\xF4\xF5\xF6\xF8=o, \xF9\xFA\xFB\xFC=u",
        "   \xC7=C, \xC6=AE, \xD0=D, \xD1=N, \xDD=Y, \xDE=TH",
        "   \xE7=c, \xE6=ae, \xF0=d, \xF1=n, \xFD\xFF=y, \xFE=th, \xDF=ss",
        "   ",
        "When Extended rules is checked:",
        "   \xC4=AE, \xC5=AA, \xD6\xD8=OE, \xDC=UE",
        "   \xE4=ae, \xE5=aa, \xF6\xF8=oe, \xFC=ue",
    };
}

} // namespace mvq
