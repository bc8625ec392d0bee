/*
 * Builds the load's name normaliser from the case flag and the name exceptions read from the
 * installation settings file in the given folder.
 */
#include "name_case.h"

#include "platform/file_system.h"
#include "platform/working_folder_files.h"
#include "run/installation_settings.h"
#include "run/name_normaliser.h"

namespace mvqcat {

NameNormaliser nameNormaliserFor(bool upperCaseNames, const std::string &folder) {
    auto installation = mvq::readInstallationSettings(mvq::joinPath(folder, mvq::kInstallationFileName));
    return mvq::makeNameNormaliser(upperCaseNames, installation.nameExceptions);
}

} // namespace mvqcat
