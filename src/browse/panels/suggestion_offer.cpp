/*
 * Builds a framed caption-and-list pop-up on the panel area and keeps it hidden until offer fills
 * it. offer sizes the frame to its rows and text, places it just under the options widget at the
 * search box's left edge, and starts watching every mouse press in the application. withdraw stops
 * that watch, gives the focus back to the search box if it was inside the frame, then hides and
 * empties the list. One eventFilter serves both the application-wide click watch and the list's
 * own key presses, and clicks or Enter on an item come out through the chosen signal.
 */
#include "browse/panels/suggestion_offer.h"

#include "browse/search_suggestions.h"
#include "platform/qt/qstring_convert.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mvq {

// The frame and this object are both Qt children of panelArea, so they are deleted along with it.
SuggestionOffer::SuggestionOffer(QWidget *panelArea, QLineEdit *searchBox, QWidget *options)
    : QObject(panelArea), area_(panelArea), searchBox_(searchBox), options_(options) {
    fraSuggestions_ = new QFrame(panelArea);
    fraSuggestions_->setObjectName(QStringLiteral("fraSuggestions"));
    fraSuggestions_->setFrameShape(QFrame::Box);
    // Over the lists it covers, in the panel's own colours.
    fraSuggestions_->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(fraSuggestions_);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    lblSuggestions_ = new QLabel(fraSuggestions_);
    lblSuggestions_->setObjectName(QStringLiteral("lblSuggestions"));
    layout->addWidget(lblSuggestions_);
    lstSuggestions_ = new QListWidget(fraSuggestions_);
    lstSuggestions_->setObjectName(QStringLiteral("lstSuggestions"));
    // The list is sized in offer to show every row at once, so it needs no scroll bars.
    lstSuggestions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstSuggestions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // If the caption carries a shortcut letter, that shortcut moves the focus to the list.
    lblSuggestions_->setBuddy(lstSuggestions_);
    layout->addWidget(lstSuggestions_);
    fraSuggestions_->hide();

    connect(lstSuggestions_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit chosen(item->text()); });
    // Key presses on the list reach eventFilter before the list itself handles them, so Enter and
    // Escape can be taken over there.
    lstSuggestions_->installEventFilter(this);
}

void SuggestionOffer::offer(const std::vector<std::string> &texts, std::string_view language) {
    // An empty result also removes any earlier offer that is still showing.
    if (texts.empty()) {
        withdraw();
        return;
    }
    const QString caption = toQString(suggestionCaption(language));
    lblSuggestions_->setText(caption);
    lstSuggestions_->setAccessibleName(caption);
    lstSuggestions_->clear();
    for (const auto &text : texts)
        lstSuggestions_->addItem(toQString(text));
    // Row 0 is made current so that Enter chooses the first text once the list has the focus.
    lstSuggestions_->setCurrentRow(0);

    const int frame = 2 * lstSuggestions_->frameWidth();
    const int rows = lstSuggestions_->count();
    // Every row is taken to be as tall as row 0. For example, 5 rows of 18 px with a frame width
    // of 1 give 5 × 18 + 2 = 92 px.
    lstSuggestions_->setFixedHeight(rows * lstSuggestions_->sizeHintForRow(0) + frame);
    const int textWidth = lstSuggestions_->sizeHintForColumn(0) + frame + 8;
    const QMargins margins = fraSuggestions_->layout()->contentsMargins();
    // The frame is never narrower than the search box. For example, a 200 px box with a 172 px
    // text width (150 + 2 + 8 + 12 margin) gives 200 px.
    const int width = std::max({searchBox_->width(), textWidth + margins.left() + margins.right(),
                                lblSuggestions_->sizeHint().width() + margins.left() + margins.right()});
    const int left = searchBox_->mapTo(area_, QPoint(0, 0)).x();
    // The top edge is placed 2 px below the options widget's bottom edge. Both coordinates are
    // mapped into the panel area, which is the frame's parent.
    const int top = options_->mapTo(area_, QPoint(0, options_->height() + 2)).y();
    fraSuggestions_->move(left, top);
    fraSuggestions_->resize(width, fraSuggestions_->layout()->sizeHint().height());
    fraSuggestions_->show();
    // The frame is raised so that it is drawn above the sibling lists it covers.
    fraSuggestions_->raise();
    // It stands over the begin-letter box and the first names: a click
    // anywhere else takes it away, as a pop-up goes.
    qApp->installEventFilter(this);
}

void SuggestionOffer::withdraw() {
    // The filter is removed first, because withdraw is also called from inside eventFilter.
    qApp->removeEventFilter(this);
    // This keeps the keyboard in the search box instead of leaving the focus on a list that is
    // about to be hidden.
    if (fraSuggestions_->isVisible() &&
        fraSuggestions_->isAncestorOf(fraSuggestions_->window()->focusWidget()))
        searchBox_->setFocus();
    fraSuggestions_->hide();
    lstSuggestions_->clear();
}

bool SuggestionOffer::shown() const {
    return fraSuggestions_->isVisible();
}

void SuggestionOffer::focusFirst() {
    lstSuggestions_->setCurrentRow(0);
    lstSuggestions_->setFocus();
}

bool SuggestionOffer::eventFilter(QObject *watched, QEvent *event) {
    // Because the filter is installed on qApp while the offer is shown, every widget's mouse press
    // passes through here. Returning false lets the press carry on to its target.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // The click still goes where it was aimed.
        auto *target = static_cast<QWidget *>(watched);
        if (target != fraSuggestions_ && !fraSuggestions_->isAncestorOf(target))
            withdraw();
        return false;
    }
    if (watched == lstSuggestions_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter counts only when a row is current. Returning true keeps the list from handling the
        // key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && lstSuggestions_->currentItem()) {
            emit chosen(lstSuggestions_->currentItem()->text());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            withdraw();
            return true;
        }
    }
    // Every other event goes through unfiltered.
    return QObject::eventFilter(watched, event);
}

} // namespace mvq
