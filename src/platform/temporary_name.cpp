/*
 * Makes and recognizes the names of temporary files written beside a target. temporaryFileName
 * builds ".mvq-", the process id, a dash and six random letters or digits. isLeftoverTemporaryName
 * accepts that form and two older ones, "<target>.XXXXXX" and ".order-XXXXXX", and uses
 * isUniqueSuffix for the six-character tail of each. A name in the current form counts as leftover
 * only when its process no longer runs, so a later start can clear what a crashed writer left
 * without touching a live writer's file.
 */
#include "platform/temporary_name.h"

#include "platform/file_store.h"
#include "platform/system_identity.h"
#include "platform/working_folder_files.h"

#include <random>
#include <string_view>

namespace mvq {
namespace {

constexpr std::string_view kTemporaryPrefix = ".mvq-";
constexpr std::size_t kUniqueLength = 6;

// True only for exactly kUniqueLength ASCII letters or digits, the same alphabet temporaryFileName
// draws from.
bool isUniqueSuffix(std::string_view text) {
    if (text.size() != kUniqueLength)
        return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

std::string temporaryFileName() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device device;
    // letters holds 62 characters plus the closing NUL, so sizeof is 63 and the range 0 to 61
    // never picks the NUL.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name(kTemporaryPrefix);
    name += std::to_string(currentProcessId());
    name += '-';
    for (std::size_t i = 0; i < kUniqueLength; ++i)
        name += letters[pick(device)];
    return name;
}

bool isLeftoverTemporaryName(std::string_view name) {
    // Names of earlier versions of the program: the written file's name and
    // six letters, and the order writer's ".order-XXXXXX".
    static constexpr std::string_view kEarlierTargets[] = {
        kWorkFileName, kUserFileName, kLoadLogFileName, kProfileFileName, kCodeViewFileName, kPrintFileName};
    for (std::string_view target : kEarlierTargets)
        if (name.size() == target.size() + 1 + kUniqueLength && name.substr(0, target.size()) == target &&
            name[target.size()] == '.' && isUniqueSuffix(name.substr(target.size() + 1)))
            return true;
    // Seven is the length of ".order-", so the whole name must be 13 characters.
    if (name.size() == 7 + kUniqueLength && name.substr(0, 7) == ".order-")
        return isUniqueSuffix(name.substr(7));
    // The shortest accepted name is the prefix (5), one digit, a dash and six characters: 13 in
    // all, which is the prefix size plus 8.
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
        name.size() < kTemporaryPrefix.size() + 8)
        return false;
    std::string_view rest = name.substr(kTemporaryPrefix.size());
    std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || !isUniqueSuffix(rest.substr(dash + 1)))
        return false;
    long pid = 0;
    for (char c : rest.substr(0, dash)) {
        // The bound stops before the value can outgrow long: at most 100000000 times 10 plus 9 is
        // ever computed.
        if (c < '0' || c > '9' || pid > 100000000)
            return false;
        pid = pid * 10 + (c - '0');
    }
    // A writer that still runs keeps its file.
    return !processIsRunning(pid);
}

} // namespace mvq
