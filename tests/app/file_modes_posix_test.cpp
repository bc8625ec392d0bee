// What the program writes never widens the customer's creation mask, and
// what holds personal data is owner-only whatever the mask: every file of
// the program, written by the operation that writes it, under umask 077
// and 022.
#include "app/start_folder.h"
#include "catalogue/catalogue_changes.h"
#include "catalogue/catalogue_loader.h"
#include "orders/print_file.h"
#include "orders/shopping_list.h"
#include "platform/file_writes.h"
#include "platform/user_key_secret_store.h"
#include "run/app_state.h"
#include "run/program_profile.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mvq {
namespace {

// Sets the creation mask for its lifetime.
class ScopedUmask {
public:
    // Writes each file the program produces through the operation that produces it, first under
    // umask 077 and then under 022, and checks the permission bits. Personal files must come out
    // 0600 whatever the mask, and the others 0644 with the mask's bits removed. ScopedUmask swaps
    // the process mask for a scope and puts the previous one back, so the mask is restored after
    // the test. Each write gets a fresh TempFolder, so no file from an earlier case can be seen.
    explicit ScopedUmask(mode_t mask) : before_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(before_); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    // The mask that umask returned when the constructor set the new one; the destructor restores
    // it.
    mode_t before_;
};

struct WrittenFile {
    const char *name; // relative to the test folder
    bool personal;
    // Creates the file under the given folder and reports success; the test stops at the first
    // false.
    std::function<bool(const test::TempFolder &)> write;
};

TEST(FileModes, NoFileWidensTheMaskAndPersonalOnesAreOwnerOnly) {
    const DateTime time{2024, 5, 6, 7, 8, 9};
    const std::vector<WrittenFile> files = {
        {"MVQCATL.TXT", false,
         [&](const auto &f) { return writeEmptyWorkFile(f.file("MVQCATL.TXT"), time); }},
        {"added/MVQCATL.TXT", false,
         [](const auto &f) {
             std::filesystem::create_directory(f.file("added"));
             return appendDetailLine(f.file("added/MVQCATL.TXT"), "line");
         }},
        {"MVQCATLOG.TXT", false,
         [](const auto &f) {
             Catalogue catalogue;
             // Only the file named by the second argument has to exist afterwards, so any
             // non-negative line count counts as success.
             return loadCatalogueFromBytes("bad\r\n", f.file("MVQCATLOG.TXT"), {}, catalogue).linesRead >= 0;
         }},
        {"MVQCATP.TXT", false,
         [](const auto &f) {
             AppState state;
             state.workingFolder = f.path();
             test::TestPlatform platform;
             writeProgramProfile(state, platform.platform);
             // The result of writeProgramProfile is not used here, so the stat below is the only
             // check.
             return true;
         }},
        {"PRNTFILE.TXT", true,
         [](const auto &f) { return writePrintFile(f.file("PRNTFILE.TXT"), {"Ann, Bonn"}); }},
        {"MVQCATU.TXT", true, [](const auto &f) { return createDefaultUserFile(f.file("MVQCATU.TXT")); }},
        {"config/morvantique.conf", true,
         [](const auto &f) { return rememberFolder(f.file("config"), "/home/ann/catalogue"); }},
        {"config/user.key", true,
         [](const auto &f) {
             return UserKeySecretStore(f.file("config/user.key")).seal("4111").has_value();
         }},
        {"order/MORVANTIQUE0001.VUZ", true,
         [](const auto &f) {
             std::filesystem::create_directory(f.file("order"));
             // The writer is opened with kOwnerOnly, and its content is then placed under its
             // final name; both steps return 0 on success.
             NewFileWriter order(f.file("order"), kOwnerOnly);
             return order.write("CashX361=4111") == 0 &&
                    order.place(f.file("order/MORVANTIQUE0001.VUZ")) == 0;
         }},
    };
    for (mode_t mask : {mode_t{077}, mode_t{022}}) {
        ScopedUmask umask(mask);
        for (const auto &file : files) {
            SCOPED_TRACE(std::string(file.name) + " under umask 0" + std::to_string(mask == 077 ? 77 : 22));
            test::TempFolder folder;
            ASSERT_TRUE(file.write(folder));
            struct stat info {};
            ASSERT_EQ(::stat(folder.file(file.name).c_str(), &info), 0);
            // Worked example: under 022 a non-personal file expects 0644 & ~022 = 0644, and under
            // 077 it expects 0644 & ~077 = 0600.
            const unsigned expected = file.personal ? 0600u : (0644u & ~mask);
            EXPECT_EQ(info.st_mode & 0777, expected);
        }
    }
}

TEST(FileModes, TheRecordOfACatalogueAndItsFoldersAreOwnerOnly) {
    // Under 022 a file or folder following the mask would be 0644 or 0755, so 0600 and 0700 can
    // only come from modes the code sets itself.
    ScopedUmask umask(022);
    test::TempFolder folder;
    const std::string config = folder.file("config");
    ASSERT_TRUE(writeRememberedCatalogue(config, "/home/ann/catalogue", RememberedCatalogue{}));
    struct stat info {};
    ASSERT_EQ(::stat(rememberedCatalogueFile(config, "/home/ann/catalogue").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The write creates both the config folder and the remembered-catalogues folder, and each must
    // be 0700.
    for (const auto &made : {config, rememberedCataloguesFolder(config)}) {
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

} // namespace
} // namespace mvq
