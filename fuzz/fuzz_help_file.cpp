// Arbitrary help text files (MVQCATH.TXT): the lines shown for a language
// are lines of the file, never more than it has, and never a block's own
// .BEGIN or .END line.
#include "app/help_texts.h"
#include "platform/text_file.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string contents(reinterpret_cast<const char *>(data), size);
    const auto fileLines = mvq::splitLines(contents);
    for (const char *language : {"English", "Deutsch", "Castellano"}) {
        const auto shown = mvq::helpTextLines(fileLines, language);
        if (shown.size() > fileLines.size())
            __builtin_trap();
        for (const auto &line : shown)
            if (line.starts_with(".END") || line.starts_with(".BEGIN "))
                __builtin_trap();
    }
    return 0;
}
