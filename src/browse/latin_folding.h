#pragma once
// Typed text with accents or special Latin letters (Tchaïkovski, Händel,
// Œuvres) written in plain letters, through ICU's Latin-ASCII
// transliteration, which knows every such letter, not only those of the
// search's own accent table.
#include <memory>
#include <string>
#include <string_view>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace mvq {

class LatinFolding {
public:
    LatinFolding();
    ~LatinFolding();
    LatinFolding(const LatinFolding &) = delete;
    LatinFolding &operator=(const LatinFolding &) = delete;

    // The Windows-1252 text with its Latin letters in plain form; characters
    // ICU has no plain form for are kept.
    std::string toPlainLetters(std::string_view cp1252Text);

private:
    std::unique_ptr<icu::Transliterator> transliterator_; // made on first use
    bool tried_ = false;
};

} // namespace mvq
