#pragma once
// What every unusable key file must give: no sealing or opening, a message
// that names the file and the reason and says it was not replaced, and the
// file left as it was.
#include "platform/user_key_secret_store.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace mvq::test {

inline void expectReportedAndKept(const std::string &key, const std::string &reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type before = fs::symlink_status(key, error).type();
    const auto size = before == fs::file_type::regular ? fs::file_size(key) : 0;

    UserKeySecretStore store(key);
    EXPECT_FALSE(store.seal("4111"));
    EXPECT_FALSE(store.open("00"));
    const std::string message = store.problem(Language::English);
    EXPECT_NE(message.find(key), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
    EXPECT_NE(message.find("not replaced"), std::string::npos) << message;
    EXPECT_NE(store.problem(Language::German).find("nicht ersetzt"), std::string::npos);

    EXPECT_EQ(fs::symlink_status(key, error).type(), before) << "the file is left as it was";
    if (before == fs::file_type::regular) {
        EXPECT_EQ(fs::file_size(key), size);
    }
}

} // namespace mvq::test
