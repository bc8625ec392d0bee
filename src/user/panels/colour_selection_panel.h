#pragma once
// ColourSelectionPanel: twelve colour fields to pick the result lists'
// background from, and a sample box showing the colour picked. Return hands
// the sample's colour back; storing and applying it is the caller's.
#include <QDialog>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace mvq {

class ColourSelectionPanel : public QDialog {
    Q_OBJECT
public:
    ColourSelectionPanel(std::int32_t currentColour, bool german, QWidget *parent = nullptr);

    std::int32_t sampleColour() const { return sampleColour_; }

signals:
    // cmdColorGoBack: the colour of txtCurrentColor.
    void returned(std::int32_t colour);

public slots:
    // Escape and the window manager's close leave the way Return does: the
    // panel has no other way out and the selection panel waits hidden.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showSample(std::int32_t colour);
    void returnClicked();

    QLineEdit *txtCurrentColor_;
    QPushButton *cmdColorGoBack_;
    std::int32_t sampleColour_;
    bool returned_ = false;
};

} // namespace mvq
