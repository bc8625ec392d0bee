/*
 * Writes Windows-1252 text in plain Latin letters by converting it to UTF-8, running ICU's
 * Latin-ASCII transliterator over it and converting back. The transliterator is built on the first
 * call and kept for later ones; when ICU cannot build it, text comes back unchanged.
 */
#include "browse/latin_folding.h"

#include "platform/cp1252.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace mvq {

LatinFolding::LatinFolding() = default;
LatinFolding::~LatinFolding() = default;

std::string LatinFolding::toPlainLetters(std::string_view cp1252Text) {
    // tried_ is set before the attempt, so a failed creation is not retried on every later call.
    if (!tried_) {
        tried_ = true;
        UErrorCode status = U_ZERO_ERROR;
        transliterator_.reset(
            icu::Transliterator::createInstance(icu::UnicodeString("Latin-ASCII"), UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            transliterator_.reset();
    }
    if (!transliterator_)
        return std::string(cp1252Text);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(cp1252ToUtf8(cp1252Text));
    transliterator_->transliterate(text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8ToCp1252(utf8);
}

} // namespace mvq
