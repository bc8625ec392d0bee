#pragma once
// A list box over a lines model: fills tens of thousands of lines at once
// (one model reset, lines made when shown) and reports which mouse button
// was released over it.
#include <QListView>

#include <functional>
#include <string>
#include <vector>

namespace mvq {

class LinesModel;

class TextList : public QListView {
    Q_OBJECT
public:
    explicit TextList(QWidget *parent = nullptr);

    // Windows-1252 lines.
    void setLines(std::vector<std::string> lines);
    // count lines, each made by source (Windows-1252) when it is shown.
    void setSource(int count, std::function<std::string(int row)> source);
    void clearLines();
    int count() const;
    std::string line(int row) const;
    QString lineText(int row) const;

    // The selected row, or -1.
    int selectedRow() const;
    // Selects (highlights) a row as the program, -1 for none.
    void selectRow(int row);
    int topRow() const;
    void setTopRow(int row);

signals:
    // A mouse button was released over the list (after the selection moved).
    void mouseReleased(Qt::MouseButton button);
    // The selected row changed, by mouse, keyboard or program.
    void selectedRowChanged(int row);
    // The first visible row changed by scrolling.
    void scrolled(int topRow);
    // A key (an arrow, Page Down, Home, ...) moved the highlight to another line.
    void keyboardSelected(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    LinesModel *model_;
    // The left button went down where there is no line: the click changes
    // nothing, neither the highlight nor what the list's click does.
    bool pressMissed_ = false;
};

} // namespace mvq
