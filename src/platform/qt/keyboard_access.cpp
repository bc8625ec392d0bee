#include "platform/qt/keyboard_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace mvq {
namespace {

// Rows closer than this (device-independent pixels) read as one row.
constexpr int kRowTolerance = 8;
// A label stands for a control at most this far to its left or above it.
constexpr int kLabelReach = 24;

QString withoutAccessKey(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Multi-line captions read as one line.
    return text.simplified();
}

// A widget that hands its focus on (a tab widget to its tab bar) is reached
// through the one it hands it to.
bool takesFocus(const QWidget *w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && !w->focusProxy();
}

// Controls a label can stand for: those that take the focus and have no
// caption of their own.
bool isLabelledControl(const QWidget *w) {
    return takesFocus(w) && !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QTabBar *>(w);
}

QRect rectIn(const QWidget *w, const QWidget *panel) {
    return QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
}

// The control the label stands before (same row, to its right) or above
// (just below it, overlapping horizontally); the nearest one wins.
QWidget *labelledBy(const QLabel *label, const std::vector<QWidget *> &controls, const QWidget *panel) {
    const QRect l = rectIn(label, panel);
    QWidget *best = nullptr;
    int bestGap = kLabelReach + 1;
    for (QWidget *c : controls) {
        const QRect r = rectIn(c, panel);
        int gap = -1;
        const bool sameRow = l.center().y() >= r.top() && l.center().y() <= r.bottom();
        if (sameRow && r.left() >= l.left() + l.width() / 2)
            gap = std::max(0, r.left() - l.right());
        const bool overlaps = l.left() < r.right() && r.left() < l.right();
        if (gap < 0 && overlaps && r.top() >= l.top() + l.height() / 2)
            gap = std::max(0, r.top() - l.bottom());
        if (gap >= 0 && gap < bestGap) {
            best = c;
            bestGap = gap;
        }
    }
    return best;
}

void orderTabs(QWidget *panel, std::vector<QWidget *> controls) {
    std::stable_sort(controls.begin(), controls.end(), [panel](QWidget *a, QWidget *b) {
        return rectIn(a, panel).top() < rectIn(b, panel).top();
    });
    // Rows: a control joins the row when its top is near the row's first.
    std::vector<std::vector<QWidget *>> rows;
    int rowTop = 0;
    for (QWidget *w : controls) {
        const int top = rectIn(w, panel).top();
        if (rows.empty() || top - rowTop > kRowTolerance) {
            rows.emplace_back();
            rowTop = top;
        }
        rows.back().push_back(w);
    }
    QWidget *previous = nullptr;
    for (auto &row : rows) {
        std::stable_sort(row.begin(), row.end(), [panel](QWidget *a, QWidget *b) {
            return rectIn(a, panel).left() < rectIn(b, panel).left();
        });
        for (QWidget *w : row) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

class EnterAndEscape : public QObject {
public:
    EnterAndEscape(QWidget *panel, QAbstractButton *main, QAbstractButton *cancel)
        : QObject(panel), main_(main), cancel_(cancel) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        QAbstractButton *button = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            button = main_;
        else if (key->key() == Qt::Key_Escape)
            button = cancel_;
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    QPointer<QAbstractButton> main_;
    QPointer<QAbstractButton> cancel_;
};

void applyKeyboardAccess(QWidget *panel);

// Positions are final only once the panel is shown (tab pages are laid out
// then, and the panels size themselves in their load), and captions change
// with the language; so the work is done again at every showing.
class KeyboardAccessOnShow : public QObject {
public:
    KeyboardAccessOnShow(QWidget *panel, std::function<void()> adjustTabOrder)
        : QObject(panel), adjustTabOrder_(std::move(adjustTabOrder)) {}

    void apply(QWidget *panel) const {
        applyKeyboardAccess(panel);
        if (adjustTabOrder_)
            adjustTabOrder_();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && event->type() == QEvent::Show)
            apply(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void()> adjustTabOrder_;
};

// A "?" label to the right of a button holds that button's hint, which the
// mouse reads by pointing at it. The keyboard gets the same text from the
// button: as its description (a screen reader reads it with the caption)
// and as its What's This text (Shift+F1 while it has the focus).
void lendHintsToButtons(QWidget *panel) {
    const auto buttons = panel->findChildren<QAbstractButton *>();
    for (QLabel *hint : panel->findChildren<QLabel *>()) {
        if (hint->text() != QLatin1String("?") || hint->toolTip().isEmpty())
            continue;
        const QRect h = rectIn(hint, panel);
        QAbstractButton *best = nullptr;
        int bestGap = kLabelReach + 1;
        for (QAbstractButton *b : buttons) {
            const QRect r = rectIn(b, panel);
            const bool sameRow = h.center().y() >= r.top() && h.center().y() <= r.bottom();
            const int gap = h.left() - r.right();
            if (sameRow && gap >= 0 && gap < bestGap) {
                best = b;
                bestGap = gap;
            }
        }
        if (best) {
            best->setAccessibleDescription(hint->toolTip());
            best->setWhatsThis(hint->toolTip());
        }
    }
}

// Tab pages and layouts place their controls when the event loop next runs;
// the positions are needed now.
void settleGeometry(QWidget *panel) {
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (w->layout())
            w->layout()->activate();
        if (qobject_cast<QTabWidget *>(w)) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(w, &request);
        }
    }
}

void applyKeyboardAccess(QWidget *panel) {
    settleGeometry(panel);
    std::vector<QWidget *> focusable;
    std::vector<QWidget *> labelled;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        // Windows the panel owns (a combo box's popup list, an open dialog)
        // keep their own order: Tab never crosses into another window.
        if (!takesFocus(w) || w->window() != panel->window())
            continue;
        focusable.push_back(w);
        if (isLabelledControl(w))
            labelled.push_back(w);
        if (auto *button = qobject_cast<QPushButton *>(w))
            button->setAutoDefault(true);
    }

    // Buddies first: a label's access key then reaches its control.
    std::vector<QWidget *> taken;
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (QWidget *buddy = label->buddy())
            taken.push_back(buddy);
    }
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->buddy() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        std::vector<QWidget *> free;
        for (QWidget *c : labelled)
            if (std::find(taken.begin(), taken.end(), c) == taken.end())
                free.push_back(c);
        if (QWidget *control = labelledBy(label, free, panel)) {
            label->setBuddy(control);
            taken.push_back(control);
        }
    }

    // Names for the controls without a caption of their own: buttons, check
    // boxes and tabs speak their captions; frames lend their titles.
    for (QWidget *w : labelled) {
        QString name;
        for (QLabel *label : panel->findChildren<QLabel *>())
            if (label->buddy() == w)
                name = withoutAccessKey(label->text());
        if (name.isEmpty())
            if (auto *frame = qobject_cast<QGroupBox *>(w->parentWidget()))
                name = withoutAccessKey(frame->title());
        if (name.isEmpty() && !w->toolTip().isEmpty())
            name = w->toolTip().section(QLatin1Char('\n'), 0, 0).simplified();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }

    lendHintsToButtons(panel);
    orderTabs(panel, focusable);
}

} // namespace

void makeKeyboardFriendly(QWidget *panel, std::function<void()> adjustTabOrder) {
    // One watcher a panel, however often the panel asks.
    static const char *const kWatcher = "mvqKeyboardAccessOnShow";
    auto *onShow = static_cast<KeyboardAccessOnShow *>(panel->property(kWatcher).value<QObject *>());
    if (!onShow) {
        onShow = new KeyboardAccessOnShow(panel, std::move(adjustTabOrder));
        panel->installEventFilter(onShow);
        panel->setProperty(kWatcher, QVariant::fromValue<QObject *>(onShow));
    }
    onShow->apply(panel);
}

void setEnterAndEscape(QWidget *panel, QAbstractButton *mainButton, QAbstractButton *cancelButton) {
    panel->installEventFilter(new EnterAndEscape(panel, mainButton, cancelButton));
}

} // namespace mvq
