#include "catalogue/unscramble_vector.h"

namespace mvq {

std::size_t unscrambleGroupsVector(const char *, std::size_t, int, char *) {
    return 0; // no vector form here: the table reads every group
}

} // namespace mvq
