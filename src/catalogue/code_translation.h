#pragma once
// Turns the numeric codes of an item into names in the interface language.
// Codes without a name come back as a recognisable bracketed text.
#include "catalogue/code_tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

// The part of a code table entry ("English;Deutsch;Castellano") for the
// language "English", "Deutsch" or "Castellano"; any other language is
// served English. When the German part is empty the whole entry serves all.
std::string language(std::string_view entry, std::string_view interfaceLanguage);

// The simpler choice of the grade and style boxes: the entry split at ";",
// first part for "English", second for "Deutsch", third for "Castellano",
// empty for any other language; parts are not trimmed.
std::string languageDependent(std::string_view entry, std::string_view interfaceLanguage);

std::string xlatePro(const CodeTables &tables, std::int16_t code, std::string_view interfaceLanguage);
std::string xlateSub(const CodeTables &tables, std::int16_t code, std::string_view interfaceLanguage);
std::string xlateGra(const CodeTables &tables, std::int16_t code, std::string_view interfaceLanguage);
std::string xlateSty(const CodeTables &tables, std::int16_t code, std::string_view interfaceLanguage);
// Categories are shown whole, semicolons included.
std::string xlateCat(const CodeTables &tables, std::int16_t code);

} // namespace mvq
