// The selection panel's layout in both languages: every caption has the room
// it needs, nothing in a frame overlaps, the filter frames stay out of the
// lists and the result columns, and the list headings show on both tabs.
#include "browse_panel_fixture.h"

#include <QTabWidget>

using namespace mvq;
using namespace mvq::test;

namespace {

// Adds layout probes to the browse fixture: the width each caption needs, captions cut short or
// reaching outside their parent, and overlapping siblings.
class PanelLayout : public BrowsePanelTest {
public:
    // ASSERT inside a void helper returns only from the helper, so a frame that fails to show
    // still lets the calling test run on and report its own failures.
    void openWithFilters(const std::string &language) {
        openPanel(language);
        tick("chkShowFilterCat");
        tick("chkShowFilterCri");
        // The instrumentation criterion is chosen so that lstCri is shown and filled.
        click("optIns");
        ASSERT_TRUE(widget<QGroupBox>("fraFilterCat")->isVisible());
        ASSERT_TRUE(list("lstCri")->isVisible());
    }

    // The width a caption needs, or -1 for a widget without one.
    static int neededWidth(QWidget *w) {
        // Each widget type measures its caption its own way, and -1 for no caption is below any
        // width, so such widgets are never reported as cut.
        if (auto *box = qobject_cast<QCheckBox *>(w))
            return box->text().isEmpty() ? -1 : box->sizeHint().width();
        if (auto *option = qobject_cast<QRadioButton *>(w))
            return option->sizeHint().width();
        if (auto *button = qobject_cast<QPushButton *>(w))
            return button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 8;
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text().isEmpty() || label->wordWrap() ? -1 : label->sizeHint().width();
        if (auto *frame = qobject_cast<QGroupBox *>(w))
            return frame->title().isEmpty() ? -1
                                            : frame->fontMetrics().horizontalAdvance(frame->title()) + 12;
        return -1;
    }

    // Every visible caption of the panel's area, with the room it lacks.
    std::vector<std::string> cutCaptions() const {
        std::vector<std::string> cut;
        // All descendants of the central widget are checked, but only the visible and named ones,
        // so each entry can name its widget.
        for (QWidget *w : panel->centralWidget()->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty())
                continue;
            const int needed = neededWidth(w);
            if (needed > w->width())
                cut.push_back(w->objectName().toStdString() + " needs " + std::to_string(needed) + " has " +
                              std::to_string(w->width()));
            // Besides the width check, each widget's geometry must lie wholly inside its parent's
            // rectangle.
            if (!w->parentWidget()->rect().contains(w->geometry()))
                cut.push_back(w->objectName().toStdString() + " reaches out of its parent");
        }
        return cut;
    }

    static std::vector<std::string> overlaps(const std::vector<QWidget *> &widgets) {
        std::vector<std::string> found;
        // k starts after i, so each pair is tested once, and a pair counts only when both widgets
        // are visible.
        for (std::size_t i = 0; i < widgets.size(); ++i)
            for (std::size_t k = i + 1; k < widgets.size(); ++k)
                if (widgets[i]->isVisible() && widgets[k]->isVisible() &&
                    widgets[i]->geometry().intersects(widgets[k]->geometry()))
                    found.push_back(widgets[i]->objectName().toStdString() + " over " +
                                    widgets[k]->objectName().toStdString());
        return found;
    }

    static std::vector<QWidget *> childrenOf(QWidget *frame) {
        // Direct children only, so each frame is judged on its own row of widgets and not on the
        // inner parts of nested widgets.
        auto children = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        return {children.begin(), children.end()};
    }
};

TEST_F(PanelLayout, EveryCaptionIsWholeAndNothingInTheFramesOverlaps) {
    for (const char *language : {"English", "Deutsch"}) {
        SCOPED_TRACE(language);
        openWithFilters(language);
        // Piano and a title click make the add-to-list frame show, so its captions are measured
        // too.
        clickEntry("lstCri", "Piano");
        clickRow("shoTit", 0);
        ASSERT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());
        EXPECT_EQ(cutCaptions(), std::vector<std::string>{});
        for (const char *frame :
             {"fraFilterCat", "fraFilterCri", "fraAddToList", "fraSearchTextExpert", "fraStatus"})
            EXPECT_EQ(overlaps(childrenOf(widget<QGroupBox>(frame))), std::vector<std::string>{}) << frame;
    }
}

TEST_F(PanelLayout, TheFilterFramesStayBesideTheListsAndAboveTheResultColumns) {
    openWithFilters("English");
    std::vector<QWidget *> area = {widget<QGroupBox>("fraFilterCat"), widget<QGroupBox>("fraFilterCri"),
                                   list("lstCom"), list("lstPro"), list("lstSub")};
    EXPECT_EQ(overlaps(area), std::vector<std::string>{});
    const int resultsTop = list("shoCom")->y();
    const int resultsRight = list("shoCri")->geometry().right();
    for (const char *frame : {"fraFilterCat", "fraFilterCri"}) {
        QRect r = widget<QGroupBox>(frame)->geometry();
        // Each filter frame must end above the top of the result columns, not reach past shoCri's
        // right edge, and start no higher than the name list.
        EXPECT_LT(r.bottom(), resultsTop) << frame;
        EXPECT_LE(r.right(), resultsRight) << frame;
        EXPECT_GE(r.top(), list("lstCom")->y()) << frame;
    }

    TextList *criteria = list("lstCri");
    ASSERT_GT(criteria->count(), 0);
    const int rowHeight = criteria->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    // Integer division gives the number of whole rows lstCri can show, which must be at least
    // eight.
    EXPECT_GE(criteria->viewport()->height() / rowHeight, 8)
        << "lstCri shows at least eight values; rows " << rowHeight << " viewport "
        << criteria->viewport()->height() << " lists " << list("lstCom")->height();

    // Hidden again, the frames give the room back to the lists.
    const int narrow = list("lstSub")->geometry().right();
    tick("chkShowFilterCat");
    tick("chkShowFilterCri");
    // With both frames hidden, lstSub must reach further right than it did beside them.
    EXPECT_GT(list("lstSub")->geometry().right(), narrow);
    EXPECT_EQ(list("lstCom")->width(), 262);
}

TEST_F(PanelLayout, TheLetterBoxAndTheListHeadingsShowOnBothTabs) {
    openPanel();
    auto *tabs = widget<QTabWidget>("SSTab1");
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        tabs->setCurrentIndex(tab);
        const std::pair<const char *, const char *> headings[] = {
            {"lblComposerHeading", "lstCom"}, {"lblProduct", "lstPro"}, {"lblSubject", "lstSub"}};
        EXPECT_TRUE(widget<QLineEdit>("txtOneLetter")->isVisible());
        for (auto [heading, listName] : headings) {
            auto *label = widget<QLabel>(heading);
            ASSERT_TRUE(label->isVisible()) << heading;
            // Over its own list, in the panel's coordinates.
            QRect labelRect(label->mapTo(panel.get(), QPoint(0, 0)), label->size());
            TextList *under = list(listName);
            QRect listRect(under->mapTo(panel.get(), QPoint(0, 0)), under->size());
            // The heading ends above its list's top and stays within its list's left and right
            // edges.
            EXPECT_LE(labelRect.bottom(), listRect.top()) << heading;
            EXPECT_GE(labelRect.left(), listRect.left()) << heading;
            EXPECT_LE(labelRect.right(), listRect.right()) << heading;
        }
    }
}

} // namespace
