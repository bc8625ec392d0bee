// The order folder's messages name the place where the folder really goes:
// the home folder here, not the root directory, and the path as it is.
#include "app/order_folder.h"
#include "platform/file_system.h"
#include "platform/text_util.h"
#include "scoped_home.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Runs the order folder check with a home folder whose name holds a letter beyond ASCII. It checks
// the question and confirmation shown in each language, that the folder gets created, and that the
// setting keeps the UTF-8 path while messages show the Windows-1252 one. The members are built in
// declaration order, so folder exists before home_ is derived from it. home_ exists before
// scopedHome_ takes it, and the constructor then creates the home directory.
class OrderFolderMessages : public ::testing::Test {
protected:
    OrderFolderMessages() { std::filesystem::create_directory(fsPath(home_)); }

    test::TempFolder folder;
    test::TestPlatform doubles;
    // A home folder whose name holds a letter beyond ASCII, as UTF-8.
    std::string home_ = folder.file("j\xC3\xBCrgen");
    test::ScopedHome scopedHome_{home_};
};

TEST_F(OrderFolderMessages, TheFolderInTheHomeFolderIsSaidToBeThere) {
    const std::string lineBreak(kLineBreak);
    const std::string orders = home_ + "/MyMorvantiqueOrders";
    // The path as a message shows it: Windows-1252, so "ü" is one byte.
    const std::string shown = folder.path() + "/j\xFCrgen/MyMorvantiqueOrders";
    struct Case {
        const char *language;
        std::string question;
        std::string created;
    };
    const Case cases[] = {
        {"English",
         "This program needs folder MyMorvantiqueOrders to be created in your home folder." + lineBreak +
             "Do you want to create it now?",
         "Created the folder in your home folder - " + shown},
        {"Deutsch",
         "Dieses Programm braucht Folder MyMorvantiqueOrders im Home-Ordner." + lineBreak + "Jetzt anmachen?",
         "Folder kreiert im Home-Ordner - " + shown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Each language starts with no folder and no messages, so both dialogs must appear again
        // and the folder must be created anew.
        std::filesystem::remove_all(fsPath(orders));
        doubles.dialogs.messages.clear();
        ProgramSettings settings;
        settings.Language = c.language;
        orderFolderCheck(settings, orders, doubles.dialogs, doubles.programEnd, {});
        ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.question);
        EXPECT_EQ(doubles.dialogs.messages[1].text, c.created);
        EXPECT_TRUE(std::filesystem::is_directory(fsPath(orders)));
        EXPECT_EQ(settings.MyOrderFolder, orders) << "the setting keeps the real path";
    }
}

TEST_F(OrderFolderMessages, AFolderElsewhereIsNamedByItsPath) {
    // A folder outside the home folder is described by its parent path, and a trailing slash is
    // ignored when the name is split off.
    auto place = orderFolderPlace("/srv/shop/orders", Language::English);
    EXPECT_EQ(place.name, "orders");
    EXPECT_EQ(place.where, "in the folder /srv/shop");
    EXPECT_FALSE(place.inHomeFolder);
    EXPECT_EQ(orderFolderPlace("/srv/shop/orders/", Language::German).where, "im Ordner /srv/shop");

    const std::string blocked = folder.file("plain file");
    folder.write("plain file", "");
    const std::string orders = blocked + "/MyMorvantiqueOrders";
    ProgramSettings settings;
    // A plain file in place of a parent folder makes creation fail. makeDirectory reports this
    // with the raw path and then ends the program by throwing ProgramEnded.
    EXPECT_THROW(makeDirectory(settings, orders, doubles.dialogs, doubles.programEnd), ProgramEnded);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Failed to create the folder " + orders);
}

} // namespace
