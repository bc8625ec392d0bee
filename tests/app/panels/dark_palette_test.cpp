// On a dark desktop palette every text of every panel stays readable: the
// panels follow the palette, and where they fix a colour themselves (the
// result lists' background, the light yellow lists, coloured headings and
// notices) the text on it is fixed with it.
#include "every_panel.h"
#include "platform/qt/fixed_colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Three to one is the least for bold or large text; plain text on the
// panels' fixed colours reaches four and a half (see fixed_colours).
constexpr double kLeastContrast = 3.0;

QPalette darkDesktopPalette() {
    QPalette p(QColor(0x42, 0x42, 0x45), QColor(0x30, 0x2F, 0x2E));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::Window, QColor(0x30, 0x2F, 0x2E));
    return p;
}

class DarkPalette : public ::testing::Test {
protected:
    DarkPalette() : saved_(QApplication::palette()) { QApplication::setPalette(darkDesktopPalette()); }
    ~DarkPalette() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// The text and background roles a widget paints its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> textRoles(const QWidget *w) {
    if (qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QLineEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) &&
        !qobject_cast<const QRadioButton *>(w))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

bool showsText(const QWidget *w) {
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

TEST_F(DarkPalette, EveryTextOfEveryPanelStaysReadable) {
    for (const char *language : {"English", "Deutsch"}) {
        for (const auto &entry : test::everyPanel()) {
            test::PanelWorld world(language);
            std::unique_ptr<QWidget> panel = entry.open(world);
            panel->show();
            for (QWidget *w : panel->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(panel.get()) || !showsText(w))
                    continue;
                w->ensurePolished();
                auto [text, background] = textRoles(w);
                const QColor t = w->palette().color(QPalette::Active, text);
                // A label without a background of its own shows its parent's.
                const QWidget *ground = w;
                while (!ground->autoFillBackground() && background == QPalette::Window &&
                       ground->parentWidget() && ground != panel.get())
                    ground = ground->parentWidget();
                const QColor b = ground->palette().color(QPalette::Active, background);
                EXPECT_GE(contrastRatio(t, b), kLeastContrast)
                    << entry.name << " (" << language << "): " << w->objectName().toStdString() << " "
                    << t.name().toStdString() << " on " << b.name().toStdString();
            }
        }
    }
}
