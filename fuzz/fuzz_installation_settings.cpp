// Arbitrary installation settings files (MVQINST.TXT): whatever they hold,
// the settings read are the ones their lines name, and the lines the
// program writes of them read back the same.
#include "run/installation_settings.h"

#include <cstdint>
#include <string>

namespace {

bool same(const mvq::InstallationSettings &a, const mvq::InstallationSettings &b) {
    if (a.privilegedMarkerFile != b.privilegedMarkerFile ||
        a.developerPasswordHash != b.developerPasswordHash || a.orderFolder != b.orderFolder ||
        a.orderEmail != b.orderEmail || a.nameExceptions.size() != b.nameExceptions.size())
        return false;
    for (std::size_t i = 0; i < a.nameExceptions.size(); ++i)
        if (a.nameExceptions[i].upperCaseFamilyName != b.nameExceptions[i].upperCaseFamilyName ||
            a.nameExceptions[i].mixedCaseName != b.nameExceptions[i].mixedCaseName)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const auto settings = mvq::parseInstallationSettings(contents);
    for (const auto &e : settings.nameExceptions)
        if (e.upperCaseFamilyName.empty() || e.upperCaseFamilyName.find('|') != std::string::npos)
            __builtin_trap();
    std::string written;
    for (const auto &line : mvq::installationSettingsLines(settings))
        written += line + "\r\n";
    if (!same(mvq::parseInstallationSettings(written), settings))
        __builtin_trap();
    return 0;
}
