#include "name_case.h"

namespace mvqcat {

NameNormaliser nameNormaliserFor(bool) {
    return {};
}

} // namespace mvqcat
