#include "platform/private_folder.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Every Windows path begins with its drive; the mail hand-off gets the
// order file itself when the rest is plain, a copy otherwise.
TEST(PrivateFolder, AWindowsPathIsPlainAfterItsDrive) {
    EXPECT_TRUE(isPlainPath("C:/Users/ann/Documents/MyMorvantiqueOrders/MORVANTIQUE0001.VUZ"));
    for (const char *path :
         {"C:/Users/ann/a,b/MORVANTIQUE0001.VUZ", "C:/Users/a b/x", "C:x:y", "1:/x", ":/x"})
        EXPECT_FALSE(isPlainPath(path)) << path;
}

} // namespace
} // namespace mvq
