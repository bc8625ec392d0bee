#pragma once
// The shaping of catalogue names while the catalogue loads: the family-name
// case setting and the installation's exception list, put together for the
// loader.
#include "catalogue/normalisation.h"
#include "run/installation_settings.h"

#include <functional>
#include <string>
#include <vector>

namespace mvq {

struct AppState;

using NameNormaliser = std::function<std::string(const std::string &)>;

std::vector<NameCaseException> nameCaseExceptions(const std::vector<NameException> &exceptions);

// convertToLowercase with a fixed case setting, for tools that load the
// catalogue without a run.
NameNormaliser makeNameNormaliser(bool upperCaseFamilyName, const std::vector<NameException> &exceptions);

// Sets state.nameNormaliser. It reads UpperCaseFamilyName at each call, so a
// reload after the family-name case changed shapes the names the new way.
void installNameNormaliser(AppState &state);

} // namespace mvq
