// Arbitrary code table files: every bad record is reported, none crashes.
#include "catalogue/code_table_reader.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <cstdint>
#include <string>

namespace {
// These dialogs show nothing. Every message box answers Ok and every input box returns no text, so
// a reported bad record never waits for a person.
class QuietDialogs : public mvq::Dialogs {
public:
    mvq::MessageAnswer messageBox(const std::string &, mvq::MessageIcon, mvq::MessageButtons,
                                  const std::string &) override {
        return mvq::MessageAnswer::Ok;
    }
    std::optional<std::string> inputBox(const std::string &, const std::string &, bool) override {
        return {};
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string contents(reinterpret_cast<const char *>(data), size);
    mvq::CodeTables tables;
    QuietDialogs dialogs;
    // Bad records are reported through the dialogs. The target checks only that reading returns,
    // and ignores what was reported.
    mvq::readCodeTableLines(mvq::splitLines(contents), tables, dialogs);
    return 0;
}
