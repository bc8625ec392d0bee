/*
 * Converts the installation's name exceptions into the list that convertToLowercase takes, and
 * binds that list with a family-name case setting into a NameNormaliser for the catalogue loader.
 */
#include "run/name_normaliser.h"

#include "run/app_state.h"

namespace mvq {

std::vector<NameCaseException> nameCaseExceptions(const std::vector<NameException> &exceptions) {
    std::vector<NameCaseException> converted;
    converted.reserve(exceptions.size());
    for (const auto &e : exceptions)
        converted.push_back({e.upperCaseFamilyName, e.mixedCaseName});
    return converted;
}

NameNormaliser makeNameNormaliser(bool upperCaseFamilyName, const std::vector<NameException> &exceptions) {
    // The flag and the converted list are both captured by value, so later changes to either
    // source never reach this normaliser.
    return [upperCaseFamilyName, list = nameCaseExceptions(exceptions)](const std::string &name) {
        return convertToLowercase(name, upperCaseFamilyName, list);
    };
}

void installNameNormaliser(AppState &state) {
    const ProgramSettings &settings = state.settings;
    // Settings are captured by reference, so state.settings must outlive state.nameNormaliser. The
    // exception list, however, is copied now, so changed exceptions need a new install.
    state.nameNormaliser =
        [&settings, list = nameCaseExceptions(state.installation.nameExceptions)](const std::string &name) {
            return convertToLowercase(name, settings.UpperCaseFamilyName, list);
        };
}

} // namespace mvq
