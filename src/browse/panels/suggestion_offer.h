#pragma once
// The offer under the search box after a search that found nothing: a
// caption ("Did you mean:") and up to five texts, standing over the lists
// below the box as a pop-up does: it goes at the next search, when the box
// is emptied, at Escape (in the box or in the offer) and at a click anywhere
// else. It hangs below the search's own options, which stay at hand: "Whole
// word" off is the other way to find more. A click on a text, or Enter on
// the chosen one (the first when the list is reached from the box), hands
// it back; the controller then searches for it.
#include <QObject>

#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace mvq {

class SuggestionOffer : public QObject {
    Q_OBJECT
public:
    // panelArea: the widget the offer stands on; searchBox: the box it lines
    // up with; options: the controls under the box that it leaves uncovered.
    SuggestionOffer(QWidget *panelArea, QLineEdit *searchBox, QWidget *options);

    // Shows the texts (Windows-1252) under the caption of the language;
    // hides the offer when there are none.
    void offer(const std::vector<std::string> &texts, std::string_view language);
    void withdraw();
    bool shown() const;
    // Puts the focus on the first text.
    void focusFirst();

signals:
    void chosen(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *area_;
    QLineEdit *searchBox_;
    QWidget *options_;
    QFrame *fraSuggestions_;
    QLabel *lblSuggestions_;
    QListWidget *lstSuggestions_;
};

} // namespace mvq
