#include "platform/qt/keyboard_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <map>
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
// A label stands only for a control in the same frame: a notice in a frame
// above a box does not name it.
QWidget *labelledBy(const QLabel *label, const std::vector<QWidget *> &controls, const QWidget *panel) {
    const QRect l = rectIn(label, panel);
    QWidget *best = nullptr;
    int bestGap = kLabelReach + 1;
    for (QWidget *c : controls) {
        if (c->parentWidget() != label->parentWidget())
            continue;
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

// A "?" or ":" says nothing aloud: such captions neither label nor name.
bool onlyPunctuation(const QString &text) {
    static const QRegularExpression punctuation(QStringLiteral("^[\\W_]*$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    return punctuation.match(text).hasMatch();
}

// The name this code gave a control, kept so that a name the panel gave it
// itself is told apart and left alone.
const char *const kDerivedName = "mvqDerivedName";

void setDerivedName(QWidget *w, const QString &name) {
    const QString own = w->accessibleName();
    if (!own.isEmpty() && own != w->property(kDerivedName).toString())
        return;
    w->setAccessibleName(name);
    w->setProperty(kDerivedName, name);
}

// Names for the parts of a control that a screen reader meets on their own:
// the text part of an editable combo box.
void nameParts(QWidget *w) {
    if (auto *combo = qobject_cast<QComboBox *>(w))
        if (QLineEdit *edit = combo->lineEdit())
            edit->setAccessibleName(combo->accessibleName());
}

// The options of one group share one Tab stop, as screen readers expect:
// the chosen option (or the first) takes Tab, the arrows move within the
// group. Groups are a button group or the exclusive options of one parent.
using OptionGroups = std::map<QObject *, std::vector<QRadioButton *>>;

OptionGroups optionGroups(QWidget *panel) {
    OptionGroups groups;
    for (QRadioButton *option : panel->findChildren<QRadioButton *>()) {
        QObject *key = option->group();
        if (!key && option->autoExclusive())
            key = option->parentWidget();
        if (key)
            groups[key].push_back(option);
    }
    return groups;
}

void setTabStop(const std::vector<QRadioButton *> &group) {
    QRadioButton *stop = nullptr;
    for (QRadioButton *option : group)
        if (option->isChecked() && option->isVisible() && option->isEnabled())
            stop = option;
    if (!stop)
        for (QRadioButton *option : group)
            if (!stop && option->isVisible() && option->isEnabled())
                stop = option;
    for (QRadioButton *option : group)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void oneTabStopPerGroup(QWidget *panel) {
    static const char *const kWatched = "mvqOneTabStop";
    for (auto &[key, group] : optionGroups(panel)) {
        if (group.size() < 2)
            continue;
        setTabStop(group);
        for (QRadioButton *option : group) {
            if (option->property(kWatched).toBool())
                continue;
            option->setProperty(kWatched, true);
            QObject::connect(option, &QAbstractButton::toggled, option, [options = group](bool on) {
                if (on)
                    setTabStop(options);
            });
        }
    }
}

// Qt reads a plain widget that is a window as a "filler"; a screen reader
// wants to hear that a window opened.
QAccessibleInterface *panelWindowAccessible(const QString &, QObject *object) {
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || !w->isWindow() || w->windowType() != Qt::Window || qobject_cast<QDialog *>(w) ||
        qobject_cast<QMainWindow *>(w))
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

// Controls in a frame (a group box, or the tab strip with its pages) read
// together: the frame takes its place among the controls and frames around
// it, and its own controls follow one another there. A frame's neighbours
// never come between them.
bool readsAsOne(const QWidget *w) {
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w);
}

// The outermost frame between the control and the level, or none.
QWidget *frameWithin(QWidget *control, const QWidget *level) {
    QWidget *frame = nullptr;
    for (QWidget *w = control->parentWidget(); w && w != level; w = w->parentWidget())
        if (readsAsOne(w))
            frame = w;
    return frame;
}

// Reading order at one level: rows from top to bottom (a unit joins the row
// when its top is near the row's first), left to right in a row; a frame's
// controls in their own reading order where the frame stands.
void readingOrder(const QWidget *panel, const QWidget *level, const std::vector<QWidget *> &controls,
                  std::vector<QWidget *> &order) {
    struct Unit {
        QRect rect;
        QWidget *frame;
        std::vector<QWidget *> controls;
    };
    std::vector<Unit> units;
    for (QWidget *control : controls) {
        QWidget *frame = frameWithin(control, level);
        auto same = std::find_if(units.begin(), units.end(),
                                 [frame](const Unit &u) { return frame && u.frame == frame; });
        if (same != units.end())
            same->controls.push_back(control);
        else
            units.push_back({rectIn(frame ? frame : control, panel), frame, {control}});
    }
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit &a, const Unit &b) { return a.rect.top() < b.rect.top(); });
    std::vector<std::vector<Unit *>> rows;
    int rowTop = 0;
    for (Unit &unit : units) {
        if (rows.empty() || unit.rect.top() - rowTop > kRowTolerance) {
            rows.emplace_back();
            rowTop = unit.rect.top();
        }
        rows.back().push_back(&unit);
    }
    for (auto &row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Unit *a, const Unit *b) { return a->rect.left() < b->rect.left(); });
        for (const Unit *unit : row) {
            if (unit->frame && unit->controls.size() > 1)
                readingOrder(panel, unit->frame, unit->controls, order);
            else
                order.insert(order.end(), unit->controls.begin(), unit->controls.end());
        }
    }
}

void orderTabs(QWidget *panel, const std::vector<QWidget *> &controls) {
    std::vector<QWidget *> order;
    readingOrder(panel, panel, controls, order);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void applyKeyboardAccess(QWidget *panel);

// A text box reached by Tab selects its text as it takes the focus, and a
// screen reader then hears of the selection before it hears of the focus:
// Orca takes the box for a caret somewhere else and says nothing of it. So
// the box takes the focus as any other control does and selects its text
// just after, once the focus has been told.
class FocusBeforeSelection : public QObject {
public:
    explicit FocusBeforeSelection(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit || event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &plain);
        QPointer<QLineEdit> box(edit);
        QMetaObject::invokeMethod(
            this,
            [box] {
                if (box && box->hasFocus() && !box->hasSelectedText() && box->inputMask().isEmpty())
                    box->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }
};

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
    // Every option takes its place in the reading order; the group's one
    // Tab stop is chosen after.
    for (auto &[key, group] : optionGroups(panel))
        for (QRadioButton *option : group)
            option->setFocusPolicy(Qt::StrongFocus);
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
        if (label->buddy() || onlyPunctuation(label->text()) || !label->pixmap().isNull())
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
            setDerivedName(w, name);
        nameParts(w);
    }

    lendHintsToButtons(panel);
    orderTabs(panel, focusable);
    oneTabStopPerGroup(panel);
}

} // namespace

void makeKeyboardFriendly(QWidget *panel, std::function<void()> adjustTabOrder) {
    static const bool windowRoles = (QAccessible::installFactory(panelWindowAccessible), true);
    (void)windowRoles;
    // One watcher a panel, however often the panel asks.
    static const char *const kWatcher = "mvqKeyboardAccessOnShow";
    auto *onShow = static_cast<KeyboardAccessOnShow *>(panel->property(kWatcher).value<QObject *>());
    if (!onShow) {
        onShow = new KeyboardAccessOnShow(panel, std::move(adjustTabOrder));
        panel->installEventFilter(onShow);
        panel->setProperty(kWatcher, QVariant::fromValue<QObject *>(onShow));
        auto *focusFirst = new FocusBeforeSelection(panel);
        for (QLineEdit *edit : panel->findChildren<QLineEdit *>())
            edit->installEventFilter(focusFirst);
    }
    onShow->apply(panel);
}

} // namespace mvq
