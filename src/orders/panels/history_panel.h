#pragma once
// The history of the order files: their names, date/time stamps, user order
// numbers and totals; a click shows one, Alt+click deletes one, and "Erase
// all shopping lists" deletes all but the highest numbered; "Add to shopping
// list" asks for the lines of the selected order to be added again. By keyboard:
// the arrows move one line through the lists, Enter shows its file, Delete
// asks to delete it, Escape returns.
#include "orders/order_scan.h"
#include "platform/language.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mvq {

struct Platform;

class HistoryPanel : public QWidget {
    Q_OBJECT
public:
    HistoryPanel(std::string orderFolder, Language language, Platform &platform, QWidget *selectionPanel);

    // Scans the folder and fills the texts and the four lists.
    void load();
    // Hides the selection panel and shows this one.
    void open();

    // The click on a file name, as the mouse button came up.
    void fileNameMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void eraseClicked();
    void returnClicked();
    void orderAgainClicked();

signals:
    // "Add to shopping list": the full name of the selected order file.
    void orderAgainRequested(const std::string &orderFilePath);
    // The panel closed and the selection panel shows again (after a
    // deletion the selection panel rescans the folder).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyCaptions(Language language);
    void highlightLine(int row);
    // "Add to shopping list" is usable while an order file is selected.
    void enableOrderAgain();
    void backToSelection();

    std::string orderFolder_;
    Language language_;
    Platform &platform_;
    QWidget *selectionPanel_;
    OrderFolderScan scan_;

    QLabel *lblFilename_;
    QLabel *Label1_;     // "Folder where My Morvantique Orders are kept" heading
    QLabel *Label2_;     // "Date/time stamp" heading of List2
    QLabel *Label3_;     // "User order number" heading of List3
    QLabel *Label4_;     // "Total amount (excl. postage)" heading of List4
    QLabel *Label5_;     // "Number of shopping list files" caption
    QLabel *Label6_;     // "Highest number" caption
    QLabel *Label7_;     // "Next shopping list will have number" caption
    QListWidget *List1_; // the order files' names
    QListWidget *List2_; // each order's date and time
    QListWidget *List3_; // each order's user order number
    QListWidget *List4_; // each order's total without postage
    QLineEdit *txtFolderWhere_;
    QLineEdit *txtNumber_;
    QLineEdit *txtHighest_;
    QLineEdit *txtNext_;
    QPushButton *cmdOrderAgain_;
    QPushButton *cmdErase_;
    QPushButton *cmdReturn_;
};

} // namespace mvq
