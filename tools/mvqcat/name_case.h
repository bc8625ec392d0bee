#pragma once
// The name shaping that the load applies for the family-name case setting.
#include <functional>
#include <string>

namespace mvqcat {

using NameNormaliser = std::function<std::string(const std::string &)>;

// The normaliser the program uses for the family-name case chosen by
// --upper-case-names, with the name exceptions of the folder's
// installation settings.
NameNormaliser nameNormaliserFor(bool upperCaseNames, const std::string &folder);

} // namespace mvqcat
