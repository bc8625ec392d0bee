#pragma once
// The name shaping that the load applies for the family-name case setting.
#include <functional>
#include <string>

namespace mvqcat {

using NameNormaliser = std::function<std::string(const std::string&)>;

// The normaliser the program uses for the family-name case chosen by
// --upper-case-names. Empty (names as read) until the name normalisation of
// the catalogue core is wired in here.
NameNormaliser nameNormaliserFor(bool upperCaseNames);

} // namespace mvqcat
