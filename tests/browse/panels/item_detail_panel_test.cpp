// The detail frame of a selected item, its picture and the two panels that
// enlarge picture and contents.
#include "browse_panel_fixture.h"

#include <QDialog>
#include <QPointer>

using namespace mvq;
using namespace mvq::test;

namespace {

using ItemDetailPanel = BrowsePanelTest;

// Each language must supply both label lists and any values it changes: of the shown values only
// the subject differs, Orchestra against Orchester.
TEST_F(ItemDetailPanel, TheDetailLinesCarryTheLabelsAndValuesOfTheLanguage) {
    struct Case {
        const char *language;
        std::vector<std::string> list1, values, list2, moreValues;
        std::string weightHint, contents, frameTitle;
    };
    const Case cases[] = {
        {"English",
         {"Composer/interpreter", "Title", "Product", "Subject", "Instrumentation", "Publisher", "Edition"},
         {"Beethoven Ludwig", "Symphonies", "CD", "Orchestra", "Orchestra", "Morvantique", "Urtext"},
         {"Number of pages", "Date of publication", "Grade", "Style", "Category", "Item number", "Price"},
         {"", "2001", "-", "-", "Original", "MVC1", "Euro      19.90"},
         "Weight in grams: 250 ",
         "   ... there is no CONTENTS information for this item ...",
         "Selection"},
        {"Deutsch",
         {"Komponist/Interpret", "Titel", "Produkt", "Sachgruppe", "Instrumentation", "Verlag", "Ausgabe"},
         {"Beethoven Ludwig", "Symphonies", "CD", "Orchester", "Orchestra", "Morvantique", "Urtext"},
         {"Anzahl Seiten", "Ausgabejahr", "Stufe", "Stil", "Kategorie", "Artikelnummer", "Preis"},
         {"", "2001", "-", "-", "Original", "MVC1", "Euro      19.90"},
         "Gewicht in Gramm: 250 ",
         "   ... es gibt keine INHALTSANGABE f\xFCr diesen Artikel ... ",
         "Auswahl"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        openPanel(c.language);
        // The detail is checked after the name click alone, with no row picked in shoTit.
        clickEntry("lstCom", "Beethoven Ludwig");
        EXPECT_EQ(lines("List1"), c.list1);
        EXPECT_EQ(lines("lstSelection"), c.values);
        EXPECT_EQ(lines("List2"), c.list2);
        EXPECT_EQ(lines("List3"), c.moreValues);
        // The weight appears as the hint of the first label list, not as a line in it.
        EXPECT_EQ(fromQString(list("List1")->toolTip()), c.weightHint);
        EXPECT_EQ(fromQString(widget<QPlainTextEdit>("txtSelection")->toPlainText()), c.contents);
        EXPECT_EQ(fromQString(widget<QGroupBox>("fraSelection")->title()), c.frameTitle);
    }
}

// The frame holds 152 x 215 pixels, which is 2280 x 3225 twips at 15 twips a pixel. One pixel more
// in either direction cuts the picture, and only then does the hint appear and a click open the
// picture panel.
TEST_F(ItemDetailPanel, APictureLargerThanTheFrameIsCutAndOpensThePicturePanel) {
    struct Case {
        const char *itemNumber;
        int width, height; // pixels
        bool cut;
    };
    const Case cases[] = {
        {"MVP1", 152, 215, false}, // 2280 x 3225 twips: fits
        {"MVP2", 153, 215, true},
        {"MVP3", 152, 216, true},
        {"MVP4", 200, 300, true},
    };
    // Pictures are written before the panel opens, one for each of the four item numbers.
    for (const auto &c : cases)
        writePicture(c.itemNumber, c.width, c.height);
    openPanel();
    clickEntry("lstCom", "Debussy Claude");
    // The loop takes row k for cases[k], so the four rows must be these items in this order.
    ASSERT_EQ(list("shoTit")->count(), 4);

    auto *image = widget<QLabel>("Image1");
    for (int row = 0; row < 4; ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(c.itemNumber);
        clickRow("shoTit", row);
        ASSERT_TRUE(image->isVisible());
        // The label keeps the picture's full size whether or not it is cut.
        EXPECT_EQ(image->size(), QSize(c.width, c.height)) << "natural size";
        EXPECT_EQ(image->toolTip().toStdString(),
                  c.cut ? "Parts of this picture have been suppressed. Click to see full picture." : "");

        clickWidget(image);
        // QPointer turns null when the dialog is deleted, so the later checks can tell a released
        // panel from a dangling pointer.
        QPointer<QDialog> picturePanel = panel->findChild<QDialog *>("PicturePanel");
        if (!c.cut) {
            EXPECT_TRUE(picturePanel.isNull()) << "a picture that fits opens nothing";
            EXPECT_TRUE(image->isVisible());
            continue;
        }
        // A cut picture opens the panel. For MVP2 the size check below works out as (153 * 15 +
        // 100) / 15 = 159 and (215 * 15 + 400) / 15 = 241 in integer division.
        ASSERT_FALSE(picturePanel.isNull());
        EXPECT_TRUE(picturePanel->isVisible());
        EXPECT_EQ(picturePanel->windowTitle().toStdString(),
                  std::string("Morvantique - ") + c.itemNumber + ".jpg");
        // 100 twips wider and 400 twips higher than the picture, at 15 twips a pixel.
        EXPECT_EQ(picturePanel->size(), QSize((c.width * 15 + 100) / 15, (c.height * 15 + 400) / 15));
        EXPECT_FALSE(panel->isEnabled()) << "the selection panel waits, visible but disabled";
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(image->isVisible()) << "the picture went to the picture panel";
        // The picture moves rather than being shared: Image1 is hidden with an empty pixmap, while
        // the large label holds the picture at its natural size.
        EXPECT_TRUE(image->pixmap().isNull());
        auto *large = picturePanel->findChild<QLabel *>("imaLargePicture");
        ASSERT_NE(large, nullptr);
        EXPECT_EQ(large->pixmap().deviceIndependentSize().toSize(), QSize(c.width, c.height));

        clickWidget(large);
        // The panel is released by deferred deletion, so posted DeferredDelete events are run
        // before the QPointer check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picturePanel.isNull()) << "closed and released";
        EXPECT_TRUE(panel->isEnabled());

        // With the pixmap gone, the click falls on an empty, hidden area and opens nothing.
        clickWidget(image);
        EXPECT_EQ(panel->findChild<QDialog *>("PicturePanel"), nullptr) << "the emptied area opens nothing";
        EXPECT_FALSE(image->isVisible()) << "no picture until the next selection";
    }
}

// On a scaled screen (the suite runs again at 1.5 and 2) a picture keeps its
// natural size in the panel's pixels but is drawn from a pixmap with the
// screen's real pixels, so Qt does not stretch it pixel by pixel.
TEST_F(ItemDetailPanel, PicturesAreMadeForTheScreensPixels) {
    // A 200 x 300 picture, red on the left half and blue on the right, so a scaled drawing can
    // still be checked by colour at each half.
    const QString file = QString::fromStdString(folder.file("pictures/MVP4.jpg"));
    QImage source(200, 300, QImage::Format_RGB32);
    source.fill(Qt::red);
    for (int y = 0; y < source.height(); ++y)
        for (int x = source.width() / 2; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(0, 0, 255));
    // JPEG is lossy even at quality 100, so the colour checks use thresholds rather than exact
    // values.
    ASSERT_TRUE(source.save(file, "JPG", 100));
    openPanel();
    clickEntry("lstCom", "Debussy Claude");
    clickRow("shoTit", 3);

    // At a ratio of 1.5, a 200 x 300 label must hold a 300 x 450 pixmap marked with ratio 1.5, so
    // its device-independent size is again 200 x 300.
    auto shownForScreen = [](const QLabel *label) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QPixmap shown = label->pixmap();
        const qreal ratio = label->devicePixelRatioF();
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(shown.size(), label->size() * ratio) << "the screen's pixels";
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), label->size());
        // Still the picture: red on the left, blue on the right.
        const QImage pixels = shown.toImage();
        // Samples at a quarter and three quarters of the width, at mid-height, lie well inside
        // each half, away from the border between the colours.
        const QColor left = pixels.pixelColor(pixels.width() / 4, pixels.height() / 2);
        const QColor right = pixels.pixelColor(pixels.width() * 3 / 4, pixels.height() / 2);
        EXPECT_GT(left.red(), 200);
        EXPECT_LT(left.blue(), 60);
        EXPECT_GT(right.blue(), 200);
        EXPECT_LT(right.red(), 60);
    };
    auto *image = widget<QLabel>("Image1");
    ASSERT_TRUE(image->isVisible());
    EXPECT_EQ(image->size(), QSize(200, 300)) << "natural size";
    shownForScreen(image);

    clickWidget(image);
    QPointer<QDialog> picturePanel = panel->findChild<QDialog *>("PicturePanel");
    ASSERT_FALSE(picturePanel.isNull());
    auto *large = picturePanel->findChild<QLabel *>("imaLargePicture");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->size(), QSize(200, 300));
    shownForScreen(large);
    clickWidget(large);
    // Closes and releases the picture panel so it does not outlive the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click on the contents text opens the contents panel only if the item has a contents text;
// otherwise nothing opens and the selection panel stays. Unlike the picture panel, which leaves
// the selection panel visible but disabled, this panel hides it.
TEST_F(ItemDetailPanel, OnlyAContentsTextOpensTheContentsPanel) {
    struct Case {
        const char *language;
        const char *name;
        std::string contents; // empty: the panel does not open
        const char *returnLabel;
    };
    const Case cases[] = {
        {"English", "Brahms Johannes", "CONTENTS: Twelve studies",
         "Click textbox to return to previous panel"},
        {"English", "Beethoven Ludwig", "", ""},
        {"Deutsch", "Brahms Johannes", "INHALTSANGABE: Twelve studies", "Tekstraum drucken zum weitergehen"},
        {"Deutsch", "Beethoven Ludwig", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        openPanel(c.language);
        clickEntry("lstCom", c.name);
        auto *text = widget<QPlainTextEdit>("txtSelection");
        // QPlainTextEdit takes mouse clicks on its viewport, so the click goes there.
        clickWidget(text->viewport());

        // The contents panel is looked up as a top-level window, while the picture panel is found
        // as a child of the selection panel.
        QWidget *contents = topLevel("ContentsPanel");
        if (c.contents.empty()) {
            EXPECT_EQ(contents, nullptr);
            EXPECT_TRUE(panel->isVisible());
            continue;
        }
        ASSERT_NE(contents, nullptr);
        EXPECT_FALSE(panel->isVisible()) << "the selection panel hides while the contents are shown";
        EXPECT_EQ(contents->windowTitle().toStdString(), "Morvantique Offline Catalogue - Contents");
        auto *big = contents->findChild<QPlainTextEdit *>("txtBigContents");
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(fromQString(big->toPlainText()), c.contents);
        EXPECT_EQ(big->font(), text->font());
        EXPECT_EQ(contents->findChild<QLabel *>("Label1")->text().toStdString(), c.returnLabel);

        clickWidget(big->viewport());
        EXPECT_EQ(topLevel("ContentsPanel"), nullptr);
        EXPECT_TRUE(panel->isVisible()) << "a click on the text returns";
    }
}

} // namespace

namespace {

using mvq::test::BrowsePanelTest;

// An empty subclass that only gives these tests their own suite name.
class PanelClosing : public BrowsePanelTest {};

// Escape and the window manager's close must bring the selection panel back
// as a click on the picture or on the text does.
TEST_F(PanelClosing, EveryWayOutOfThePicturePanelEnablesTheSelectionPanel) {
    // At 200 x 300 the picture is cut, so a click on it opens the picture panel.
    writePicture("MVP4", 200, 300);
    openPanel();
    auto *image = widget<QLabel>("Image1");
    // Both rounds use the same panel, and each reselects the item because closing the picture
    // panel leaves the image empty until the next selection.
    for (const char *way : {"Escape", "window manager"}) {
        SCOPED_TRACE(way);
        clickEntry("lstCom", "Debussy Claude");
        clickRow("shoTit", 3);
        clickWidget(image);
        QPointer<QDialog> picturePanel = panel->findChild<QDialog *>("PicturePanel");
        ASSERT_FALSE(picturePanel.isNull());
        ASSERT_FALSE(panel->isEnabled());
        if (std::string(way) == "Escape")
            QTest::keyClick(picturePanel, Qt::Key_Escape);
        else
            picturePanel->close();
        // Flushes deferred deletion, as in the tests above, so a released panel shows as a null
        // QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picturePanel.isNull()) << "closed and released";
        EXPECT_TRUE(panel->isEnabled());
        EXPECT_TRUE(panel->isVisible());
    }
}

TEST_F(PanelClosing, TheWindowManagersCloseOfTheContentsPanelReturnsToTheSelectionPanel) {
    openPanel();
    clickEntry("lstCom", "Brahms Johannes");
    clickWidget(widget<QPlainTextEdit>("txtSelection")->viewport());
    QWidget *contents = topLevel("ContentsPanel");
    ASSERT_NE(contents, nullptr);
    ASSERT_FALSE(panel->isVisible());
    // close() stands for the window manager's close; the contents panel is gone right after it,
    // with no deletion flush.
    contents->close();
    EXPECT_EQ(topLevel("ContentsPanel"), nullptr);
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
