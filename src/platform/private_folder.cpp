/*
 * Judges whether a path uses only characters that every program reads unchanged, and builds the
 * messages shown when the configuration folder cannot be used. The start message repeats the
 * reason in German through a table of the fixed English reasons. Any other reason, such as a
 * system error text, appears in both halves as it came.
 */
#include "platform/private_folder.h"

#include "platform/file_system.h"

#include <utility>

namespace mvq {

bool isPlainPath(std::string_view path) {
    // The drive prefix is skipped first, so the colon of "C:" does not make a path unplain; on
    // POSIX nothing is skipped.
    path.remove_prefix(driveLength(path));
    for (char c : path)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
              c == '.' || c == '_' || c == '-'))
            return false;
    // An empty path, or one that is only a drive, is not plain.
    return !path.empty();
}

std::string privateFolderReasonInGerman(const std::string &reason) {
    static constexpr std::pair<std::string_view, std::string_view> kReasons[] = {
        {kLinkReason, "er ist eine symbolische Verkn\xFCpfung"},
        {kNotAFolderReason, "er ist kein Ordner"},
        {kOtherOwnerReason, "er geh\xF6rt einem anderen Benutzerkonto"},
        {kOthersWriteReason, "andere Benutzerkonten k\xF6nnen seinen Inhalt \xE4ndern"},
    };
    // A reason is translated only when it equals one of the English constants in full.
    for (const auto &[english, german] : kReasons)
        if (reason == english)
            return std::string(german);
    return reason;
}

std::string configFolderStartMessage(const std::string &folder, const std::string &reason) {
    const std::string path = pathForMessage(folder);
    return "The configuration folder " + path + " cannot be used: " + reason +
           ". The program runs without it: it neither remembers this working folder nor tells what is "
           "new in the catalogue, and the payment information cannot be sealed. Make " +
           path +
           " a folder of your own that only you can change, and start again.\n\n"
           "Der Konfigurationsordner " +
           path + " kann nicht verwendet werden: " + privateFolderReasonInGerman(reason) +
           ". Das Programm l\xE4uft ohne ihn: Es merkt sich diesen Arbeitsordner nicht, zeigt nicht, was im "
           "Katalog neu ist, und kann die Zahlungsdaten nicht verschl\xFCsseln. Machen Sie " +
           path + " zu einem eigenen Ordner, den nur Sie \xE4ndern k\xF6nnen, und starten Sie erneut.";
}

// This is the English-only form for a command, and it also says that nothing was written.
std::string configFolderMessage(const std::string &folder, const std::string &reason) {
    const std::string path = pathForMessage(folder);
    return "the configuration folder " + path + " cannot be used: " + reason +
           "; nothing was written. Make " + path + " a folder of your own that only you can change.";
}

} // namespace mvq
