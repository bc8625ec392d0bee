// The account's key on Windows: sealed with DPAPI for this account, so the
// file never holds the key itself; made once even by several writers at
// once; a file DPAPI cannot open for this account is reported and kept.
#include "damaged_key.h"
#include "platform/user_key_secret_store.h"
#include "temp_folder.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <windows.h>

#include <dpapi.h>

namespace mvq {
namespace {

// Seals the given bytes with DPAPI for the current account, with the entropy text as an extra
// secret that must be given again to open them. It returns the blob, or an empty string when
// CryptProtectData fails. The cases below use it to build files that DPAPI can open but that
// differ from the program's own.
std::string protectedBlob(const std::string &bytes, const char *entropy) {
    DATA_BLOB in{static_cast<DWORD>(bytes.size()),
                 reinterpret_cast<BYTE *>(const_cast<char *>(bytes.data()))};
    // The length comes from strlen, so the terminating NUL is not part of the entropy; opening
    // needs exactly the same bytes.
    DATA_BLOB extra{static_cast<DWORD>(std::strlen(entropy)),
                    reinterpret_cast<BYTE *>(const_cast<char *>(entropy))};
    DATA_BLOB out{};
    // CRYPTPROTECT_UI_FORBIDDEN makes DPAPI fail rather than show a prompt, which a test run could
    // not answer.
    if (!::CryptProtectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    // DPAPI allocates the output buffer, so the bytes are copied into the string before LocalFree
    // releases it.
    std::string blob(reinterpret_cast<const char *>(out.pbData), out.cbData);
    ::LocalFree(out.pbData);
    return blob;
}

TEST(UserKeyOnWindows, TheFileHoldsTheKeySealedForThisAccountOnly) {
    test::TempFolder folder;
    UserKeySecretStore store(folder.file("user.key"));
    auto sealed = store.seal("4111");
    ASSERT_TRUE(sealed);
    const std::string blob = folder.read("user.key");
    // The key itself is 32 bytes; the DPAPI blob wraps it with its own header and check, so the
    // file is longer.
    EXPECT_GT(blob.size(), 32u) << "a DPAPI blob, not the key's 32 bytes";
    DATA_BLOB in{static_cast<DWORD>(blob.size()), reinterpret_cast<BYTE *>(const_cast<char *>(blob.data()))};
    DATA_BLOB out{};
    // Opening without any entropy must fail. This shows the file is bound to the program's entropy
    // as well as to the account.
    EXPECT_FALSE(
        ::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        << "another program of the account, without the program's entropy, cannot open it";
}

// Several writers saving for the first time at once: each seals with the
// key that stays, so every value opens afterwards.
TEST(UserKeyOnWindows, WritersMakingItAtOnceAllUseTheOneThatStays) {
    constexpr int kRounds = 20;
    constexpr int kWriters = 4;
    for (int round = 0; round < kRounds; ++round) {
        test::TempFolder folder;
        const std::string key = folder.file("cfg/user.key");
        // Each writer has its own slot, so the threads never write the same element. value_or
        // turns a failed seal into an empty string, which then fails to open below.
        std::vector<std::string> sealed(kWriters);
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                UserKeySecretStore store(key);
                sealed[w] = store.seal("card " + std::to_string(w)).value_or("");
            });
        // All threads are joined before any result is read, so every seal has finished.
        for (auto &writer : writers)
            writer.join();
        // A fresh store reads whichever key file remained. Every value opening with it proves that
        // all writers sealed with that one key.
        UserKeySecretStore reader(key);
        for (int w = 0; w < kWriters; ++w)
            ASSERT_EQ(reader.open(sealed[w]), "card " + std::to_string(w))
                << "round " << round << ", writer " << w;
        std::vector<std::string> left;
        for (const auto &entry : std::filesystem::directory_iterator(folder.file("cfg")))
            left.push_back(entry.path().filename().string());
        // Only user.key is left, so racing writers leave no temporary files behind.
        ASSERT_EQ(left, std::vector<std::string>{"user.key"}) << "round " << round;
    }
}

TEST(UserKeyOnWindows, AFileDpapiCannotOpenForThisProgramIsReportedAndKept) {
    struct Case {
        const char *what;
        std::string bytes;
        const char *reason;
    };
    // The first two cases cannot be opened with the program's entropy. The third one opens, and is
    // then rejected for its size of 33 bytes.
    const Case cases[] = {
        {"the key in the clear", std::string(32, 'k'), "damaged or was sealed for another account"},
        {"sealed by another program", protectedBlob(std::string(32, 'k'), "another program"),
         "damaged or was sealed for another account"},
        {"a sealed key of the wrong size",
         protectedBlob(std::string(33, 'k'), "Morvantique Offline Catalogue user key"),
         "33 bytes instead of 64"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        folder.write("user.key", c.bytes);
        test::expectReportedAndKept(folder.file("user.key"), c.reason);
        // The unusable file is left byte for byte as it was.
        EXPECT_EQ(folder.read("user.key"), c.bytes);
    }
}

} // namespace
} // namespace mvq
