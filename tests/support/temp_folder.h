#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.
#include <filesystem>
#include <string>
#include <vector>

namespace mvq::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    // Writes the bytes exactly as given.
    void write(const std::string &name, const std::string &bytes) const;
    // Writes the lines, each ended by CR LF.
    void writeLines(const std::string &name, const std::vector<std::string> &lines) const;
    std::string read(const std::string &name) const;

private:
    std::string path_;
};

} // namespace mvq::test
