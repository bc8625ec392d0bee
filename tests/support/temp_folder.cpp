#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mvq::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mvqtest.XXXXXX").string();
    char *made = ::mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

void TempFolder::write(const std::string &name, const std::string &bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
}

void TempFolder::writeLines(const std::string &name, const std::vector<std::string> &lines) const {
    std::string bytes;
    for (const auto &line : lines)
        bytes += line + "\r\n";
    write(name, bytes);
}

std::string TempFolder::read(const std::string &name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace mvq::test
