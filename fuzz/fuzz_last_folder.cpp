// Arbitrary morvantique.conf files (the working folder used last, in the
// user's configuration folder): the folder read is one line of the file,
// and a folder the program remembers reads back as it was.
#include "app/start_folder.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const std::string folder = mvq::rememberedFolderIn(contents);
    if (folder.find('\n') != std::string::npos || folder.size() > contents.size())
        __builtin_trap();
    // What rememberFolder writes for a folder without line breaks.
    const std::string line(contents.substr(0, contents.find_first_of("\r\n")));
    if (mvq::rememberedFolderIn(std::string(mvq::kLastFolderKey) + "=" + line + "\n") != line)
        __builtin_trap();
    return 0;
}
