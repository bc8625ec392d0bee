/*
 * Creates a uniquely named folder under the system's temporary folder with owner-only permissions,
 * writes and reads files in it as raw bytes, and removes the whole tree when the object goes.
 */
#include "temp_folder.h"

#include "platform/file_system.h"

#include <fstream>
#include <random>
#include <sstream>

namespace mvq::test {

TempFolder::TempFolder() {
    static std::random_device device;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The array holds 36 characters plus the terminating NUL, so indices run from 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // A name that already exists costs one attempt, and up to 100 random names are tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "mvqtest.";
        for (int i = 0; i < 6; ++i)
            name += letters[pick(device)];
        std::error_code error;
        // Made only when it was not there: another test's folder stays its own.
        if (std::filesystem::create_directory(base / name, error) && !error) {
            // This account's alone, as mkdtemp makes it.
            std::filesystem::permissions(base / name, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
            path_ = pathText(base / name);
            return;
        }
    }
    // When every attempt fails, the path names a folder that was never created, so writes to it
    // fail.
    path_ = pathText(base / "mvqtest.unmade");
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Owner permissions are added back first, so that a folder a test has locked can still be
    // emptied and removed. Errors are collected and not thrown.
    std::filesystem::permissions(fsPath(path_), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(fsPath(path_), error);
}

void TempFolder::write(const std::string &name, const std::string &bytes) const {
    std::ofstream out(fsPath(file(name)), std::ios::binary);
    out << bytes;
}

void TempFolder::writeLines(const std::string &name, const std::vector<std::string> &lines) const {
    std::string bytes;
    for (const auto &line : lines)
        bytes += line + "\r\n";
    write(name, bytes);
}

std::string TempFolder::read(const std::string &name) const {
    std::ifstream in(fsPath(file(name)), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace mvq::test
