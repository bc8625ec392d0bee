// The export's checks and its end result: a refusal or a failure changes
// nothing; a completed export leaves one more order file.
#include "orders/order_export.h"
#include "orders/order_texts.h"
#include "orders/shopping_list.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// User file lines: five address-related entries, an email, a sealed payment value and two Internal
// keys. The completed export expects CashX361=4111 and no Internal key in the order. AddrFirma is
// empty, so four of the five counted address entries are filled.
const Lines kUserLines = {"AddrAn=Herr",
                          "AddrVname=Jonas",
                          "AddrNname=Brandt",
                          "AddrFirma=",
                          "AddrStr=Lindenweg 4",
                          "AddrEmail=jb@example.org",
                          "CashX361=MVQSEALED1:c2VhbGVkOjQxMTE=",
                          "InternalCity=Kassel",
                          "InternalGermany=True"};

// Builds a work-file detail line in fixed columns. After 'D', name (20), title (50) and item
// number (10) are left-aligned with trailing blanks. Quantity (5), price (10), weight (10) and an
// empty field (10) are right-aligned, and a closing "2" follows. A text wider than its column is
// kept whole, not cut.
std::string detailLine(const std::string &price, const std::string &quantity = "3") {
    auto pad = [](std::string t, std::size_t w, bool left) {
        std::string blanks(w > t.size() ? w - t.size() : 0, ' ');
        return left ? blanks + t : t + blanks;
    };
    return "D" + pad("Brahms Johannes", 20, false) + pad("Sonatas", 50, false) + pad("MV77", 10, false) +
           pad(quantity, 5, true) + pad(price, 10, true) + pad("400", 10, true) + pad("", 10, true) + "2";
}

// A working folder with a user file, a one-line list and an order folder.
struct ExportSetup {
    // Each setup owns a fresh temporary folder with an orders subfolder, a user file, and a work
    // file of a heading, the column heading and one line of 3 at 4.20. The fixed clock makes the
    // order's date and time lines known in advance.
    ExportSetup() {
        std::filesystem::create_directory(folder.file("orders"));
        folder.writeLines("MVQCATU.TXT", kUserLines);
        folder.writeLines("MVQCATL.TXT", {"HShopping list for Morvantique - 09-14-2007 - 10:31:16",
                                          std::string(kWorkFileColumnHeading), detailLine("4.20")});
        request.userFilePath = folder.file("MVQCATU.TXT");
        request.workFilePath = folder.file("MVQCATL.TXT");
        request.orderFolder = folder.file("orders");
        request.now = {2007, 9, 14, 10, 31, 16};
    }

    ExportOutcome run() { return exportShoppingList(request, profile, secrets); }

    // Everything an export may change.
    std::string snapshot() {
        // Joins both files' contents with the sorted names of the order folder's entries. A
        // changed work or user file, or an order file added or removed, changes the snapshot; an
        // order file's contents do not.
        std::string all = folder.read("MVQCATL.TXT") + "|" + folder.read("MVQCATU.TXT") + "|";
        std::vector<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(folder.file("orders")))
            names.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before snapshots are
        // compared.
        std::sort(names.begin(), names.end());
        for (const auto &n : names)
            all += n + ",";
        return all;
    }

    test::TempFolder folder;
    test::FakeSecretStore secrets;
    UserProfile profile;
    ExportRequest request;
};

class OrderExport : public ::testing::Test, public ExportSetup {};

} // namespace

TEST_F(OrderExport, CompletedExportWritesTheNextNumberWithPlainPaymentValues) {
    // With empty order files numbered 3 and 9, the next number is one past the highest, 10, not
    // the first gap.
    folder.write("orders/MORVANTIQUE0003.VUZ", "");
    folder.write("orders/MORVANTIQUE0009.VUZ", "");
    request.userOrderTyped = "  PO-17 ";
    request.remarkTyped = "Gr\xC3\xBC\xC3\x9F"
                          "e \xE2\x82\xAC";
    auto result = run();
    ASSERT_TRUE(result.completed()) << result.message;
    EXPECT_EQ(result.orderNumber, 10);
    EXPECT_EQ(result.orderFilePath, folder.file("orders") + "/MORVANTIQUE0010.VUZ");
    EXPECT_EQ(result.detailLines, 1);
    const std::string file = folder.read("orders/MORVANTIQUE0010.VUZ");
    // The first 56 characters are the date line and the time line (hours and minutes only), then
    // the typed order number with its blanks trimmed, then the start of the address lines.
    EXPECT_EQ(file.substr(0, 56), "CartDate=09-14-2007\r\nCartTime=10:31\r\nCartOrder=PO-17\r\nAd");
    EXPECT_NE(file.find("\r\nCashX361=4111\r\n"), std::string::npos) << "payment values in plain form";
    EXPECT_EQ(file.find("Internal"), std::string::npos);
    // One line of 3 at 4,20 gives 12,60 for TotalPreis and TotalSumme, and TotalNetto is written
    // empty.
    EXPECT_NE(file.find("\r\nOrderPreis1=4,20\r\nOrderGewicht1=400\r\nTotalPos=1\r\nTotalAnz=3\r\n"
                        "TotalPreis=12,60\r\nTotalNetto=\r\nTotalSumme=12,60\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("\r\nRemark=Gr\xFC\xDF"
                        "e \x80\r\nAGBCommit=0\r\n"),
              std::string::npos)
        << "the remark in Windows-1252";
    EXPECT_EQ(profile.AddrVname, "Jonas") << "the user information was read anew";
}

TEST_F(OrderExport, LeftoversOfInterruptedWritesAreRemovedFirst) {
    // An earlier export killed before its order got a name, and a work file
    // write killed before its rename.
    folder.write("orders/.order-Ab12Cd", "CashX361=4111 1111 1111 1111\r\n");
    folder.write("MVQCATL.TXT.x1Y2z3", "HShopping list\r\n");
    folder.write("orders/notes.txt", "kept");
    ASSERT_TRUE(run().completed());
    EXPECT_FALSE(std::filesystem::exists(folder.file("orders/.order-Ab12Cd")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("MVQCATL.TXT.x1Y2z3")));
    EXPECT_EQ(folder.read("orders/notes.txt"), "kept");
}

TEST_F(OrderExport, RefusalsAndFailuresChangeNothing) {
    struct Case {
        const char *what;
        std::function<void(ExportSetup &)> arrange;
        ExportStatus status;
        std::string message;
    };
    // Line breaks in these messages are "\n\r", as the expected texts show.
    const std::string lb = "\n\r";
    const Case cases[] = {
        {"no user file", [](ExportSetup &t) { std::filesystem::remove(t.folder.file("MVQCATU.TXT")); },
         ExportStatus::NoUserInformation,
         "You can only export when the user information is supplied." + lb + "Use the User menu."},
        {"three of five address entries",
         [](ExportSetup &t) {
             // Only three of the five address entries are filled, since AddrFirma is blanks and
             // InternalCity is empty. kUserLines passes with four, so three is too few.
             t.folder.writeLines("MVQCATU.TXT", {"AddrVname=Jonas", "AddrNname=Brandt",
                                                 "AddrFirma=   ", "AddrStr=Lindenweg 4", "InternalCity="});
         },
         ExportStatus::InsufficientUserInformation,
         "You can only export when sufficient user information is supplied." + lb +
             "Names, or Street, or City are missing." + lb + "Use the User menu."},
        {"an empty list",
         [](ExportSetup &t) {
             // Only the two heading lines, so there is no detail line to export.
             t.folder.writeLines("MVQCATL.TXT", {"HShopping list", "HHeading"});
         },
         ExportStatus::EmptyList, "The shopping list is empty: there is nothing to export."},
        {"no work file", [](ExportSetup &t) { std::filesystem::remove(t.folder.file("MVQCATL.TXT")); },
         ExportStatus::WorkFileUnreadable, "Error opening Shoppinglist file for input."},
        {"a user order number the file cannot hold",
         [](ExportSetup &t) { t.request.userOrderTyped = "PO \xE2\x9C\x93"; }, ExportStatus::TextNotStorable,
         "The box \"User order number\" holds characters that the order file cannot store." + lb +
             "Please change them. The shopping list is kept."},
        {"a remark the file cannot hold", [](ExportSetup &t) { t.request.remarkTyped = "\xE6\x97\xA5"; },
         ExportStatus::TextNotStorable,
         "The box \"Remarks\" holds characters that the order file cannot store." + lb +
             "Please change them. The shopping list is kept."},
        {"number 9999 in use", [](ExportSetup &t) { t.folder.write("orders/MORVANTIQUE9999.VUZ", ""); },
         ExportStatus::NumbersExhausted,
         "Order number 9999 is in use: no further order file can be numbered in the folder " + std::string() +
             "@orders." + lb + "Move the order files elsewhere to start again with number 0001." + lb +
             "The shopping list is kept."},
        {"payment values sealed for another account",
         [](ExportSetup &t) {
             Lines user = kUserLines;
             user[6] = "CashX361=MVQSEALED1:b3RoZXI6NDExMQ=="; // "other:4111"
             t.folder.writeLines("MVQCATU.TXT", user);
         },
         ExportStatus::PaymentUnreadable,
         "The payment information cannot be read on this user account. Please enter it again (User menu). "
         "The shopping list is kept."},
        {"a total the file cannot hold exactly",
         [](ExportSetup &t) {
             // 100 lines of 99999 at 9999999.99 add up to about 10^16 cents, a total the order
             // file cannot hold exactly.
             Lines list{"HShopping list", "HHeading"};
             for (int i = 0; i < 100; ++i)
                 list.push_back(detailLine("9999999.99", "99999"));
             t.folder.writeLines("MVQCATL.TXT", list);
         },
         ExportStatus::AmountTooLarge,
         "The total of this shopping list is too large for an order file. Please reduce the quantities. The "
         "shopping list is kept."},
        {"a hand-written price the order would read otherwise",
         [](ExportSetup &t) {
             t.folder.writeLines(
                 "MVQCATL.TXT", {"HShopping list", "HHeading", detailLine("4.20"), detailLine("-0000005.0")});
         },
         ExportStatus::PriceNotAsListed,
         "The price in line 2 of the shopping list cannot be written to the order file as the list shows it. "
         "Please remove that line and add the item again. The shopping list is kept."},
        {"the order folder is gone", [](ExportSetup &t) { t.request.orderFolder = t.folder.file("gone"); },
         ExportStatus::WriteFailed,
         "Error opening Order file for output." + lb + "@gone: No such file or directory" + lb +
             "No order was written. The shopping list is kept."},
    };
    for (const auto &c : cases) {
        ExportSetup t;
        c.arrange(t);
        const std::string before = t.snapshot();
        auto result = t.run();
        EXPECT_EQ(result.status, c.status) << c.what;
        std::string expected = c.message;
        // An '@' in an expected message stands for the temporary folder's path plus '/', which is
        // known only at run time.
        if (auto at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, t.folder.path() + "/");
        EXPECT_EQ(result.message, expected) << c.what;
        // Only an unreadable work file and a failed write are failures; every other status counts
        // as a refusal. In both kinds the snapshot must stay the same.
        EXPECT_EQ(result.refused(),
                  c.status != ExportStatus::WorkFileUnreadable && c.status != ExportStatus::WriteFailed)
            << c.what;
        EXPECT_EQ(t.snapshot(), before) << c.what << ": nothing changed";
    }
}

TEST_F(OrderExport, GermanMessages) {
    request.language = Language::German;
    std::filesystem::remove(folder.file("MVQCATU.TXT"));
    EXPECT_EQ(run().message, "Sie k\xF6nnen nur exportieren wenn Benutzerdaten anwesend sein.\n\r"
                             "Mache diese mit Men\xFC Benutzer.");
    EXPECT_EQ(noUserOrderQuestion(Language::German), "Es gibt keine Bestellnummer.\n\rWeiter gehen ohne? ");
    EXPECT_EQ(orderSavedQuestion("/o/MORVANTIQUE0001.VUZ", Language::English),
              "Your order has been saved as /o/MORVANTIQUE0001.VUZ\n\rThis file needs to be presented to "
              "Morvantique as an email attachment.\n\r\n\rDo you want to display its contents?");
    EXPECT_EQ(orderSavedQuestion("/o/MORVANTIQUE0001.VUZ", Language::German),
              "Ihre Bestellung wurde als Datei geschrieben: /o/MORVANTIQUE0001.VUZ\n\rDiese Datei kann als "
              "Email-Anhang an Morvantique geschickt werden.\n\r\n\rWollen Sie den Inhalt sehen?");
}

TEST(OrderExportAddress, FilledEntriesFollowTheFileNotOlderValues) {
    test::FakeSecretStore secrets;
    UserProfile profile;
    // All five counted address entries are filled, so the count is 5.
    readUserProfileLines({"AddrVname=A", "AddrNname=B", "AddrFirma=C", "AddrStr=D", "InternalCity=E"},
                         secrets, profile);
    EXPECT_EQ(filledAddressEntries(profile), 5);
    // A later read without two of the keys: the fields keep their values,
    // the count does not.
    readUserProfileLines({"AddrVname=A", "AddrNname=B", "AddrStr= ", "Other=x"}, secrets, profile);
    // Only AddrVname and AddrNname count now: AddrStr holds a blank and the other two keys are
    // absent. The count follows the last read's keys, not the fields' values.
    EXPECT_EQ(filledAddressEntries(profile), 2);
}
