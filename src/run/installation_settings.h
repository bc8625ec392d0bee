#pragma once
// Settings of the installation, kept in MVQINST.TXT in the working folder as
// key=value lines. None has a built-in value: an empty privileged marker or
// password hash means that mode is never on.
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

inline constexpr const char *kInstallationFileName = "MVQINST.TXT";

struct NameException {
    std::string upperCaseFamilyName; // looked for in the name
    std::string mixedCaseName;       // the name shown instead
};

struct InstallationSettings {
    std::string privilegedMarkerFile;
    // Argon2id hash of the developer password (never the password itself).
    std::string developerPasswordHash;
    // Where orders are kept; empty means the MyMorvantiqueOrders folder in
    // the user's home folder.
    std::string orderFolder;
    // The publisher's address for orders; when set, a completed export
    // offers an e-mail to it with the order file attached.
    std::string orderEmail;
    std::vector<NameException> nameExceptions;
};

// Keys: privilegedMarkerFile, developerPasswordHash, orderFolder, orderEmail, and
// nameException=FAMILY NAME|Mixed Case Name (any number of them). A missing
// file gives empty settings.
InstallationSettings readInstallationSettings(const std::string &path);
// The same from the file's contents.
InstallationSettings parseInstallationSettings(std::string_view contents);
std::vector<std::string> installationSettingsLines(const InstallationSettings &settings);

// The folder that stands for "C:/MyMorvantiqueOrders" on this machine.
std::string defaultOrderFolder(const InstallationSettings &settings);

} // namespace mvq
