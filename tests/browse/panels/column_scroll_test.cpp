// The five result columns read as one table: scrolling the one with the
// scroll bar keeps line k of every column level, and the bar moves to the
// subject column when the criterion column is hidden.
#include "browse_panel_fixture.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace mvq::test {
namespace {

class ColumnScrollTest : public BrowsePanelTest {
protected:
    ColumnScrollTest() {
        std::vector<std::string> records;
        std::vector<std::string> numbers;
        for (int i = 0; i < 60; ++i)
            numbers.push_back("MVL" + std::to_string(100 + i));
        for (int i = 0; i < 60; ++i) {
            std::string title = "Etude " + std::to_string(100 + i);
            records.push_back(plainRecord({"10", numbers[static_cast<std::size_t>(i)].c_str(), title.c_str(),
                                           "1", "2", "Piano", "1", "", "Liszt Franz"}));
        }
        folder.write("MVQCATD.TXT", scrambledDataFile(records));
    }
};

TEST_F(ColumnScrollTest, ScrollingTheCriterionColumnKeepsEveryColumnLevel) {
    openPanel();
    clickEntry("lstCom", "Liszt Franz");
    TextList *cri = list("shoCri");
    ASSERT_EQ(cri->count(), 60);
    QCoreApplication::processEvents(); // the view lays its lines out
    cri->verticalScrollBar()->setValue(cri->verticalScrollBar()->maximum() / 2);
    const int top = cri->topRow();
    ASSERT_GT(top, 0);
    for (const char *name : {"shoCom", "shoTit", "shoPro", "shoSub"})
        EXPECT_EQ(list(name)->topRow(), top) << name;
    EXPECT_EQ(list("shoTit")->line(top), "Etude " + std::to_string(100 + top));
}

TEST_F(ColumnScrollTest, TheScrollBarSitsOnTheRightmostColumnShown) {
    openPanel();
    clickEntry("lstCom", "Liszt Franz");
    EXPECT_EQ(list("shoCri")->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list("shoSub")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    clickEntry("lstPro", "Sheet music"); // hides shoCri
    EXPECT_FALSE(list("shoCri")->isVisible());
    EXPECT_EQ(list("shoSub")->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    for (const char *name : {"shoCom", "shoTit", "shoPro"})
        EXPECT_EQ(list(name)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
}

} // namespace
} // namespace mvq::test
