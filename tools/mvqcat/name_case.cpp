#include "name_case.h"

#include "app/installation_settings.h"
#include "app/name_normaliser.h"
#include "platform/file_system.h"

namespace mvqcat {

NameNormaliser nameNormaliserFor(bool upperCaseNames, const std::string &folder) {
    auto installation = mvq::readInstallationSettings(mvq::joinPath(folder, mvq::kInstallationFileName));
    return mvq::makeNameNormaliser(upperCaseNames, installation.nameExceptions);
}

} // namespace mvqcat
