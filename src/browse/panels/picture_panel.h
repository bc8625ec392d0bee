#pragma once
// Shows a picture that the detail frame had to cut, at its natural size.
// The selection panel stays visible but disabled until the picture is
// clicked.
#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;

namespace mvq {

class PicturePanel : public QDialog {
    Q_OBJECT
public:
    PicturePanel(const QPixmap &picture, const std::string &pictureFileName, std::int32_t widthTwips,
                 std::int32_t heightTwips, QWidget *selectionPanel);

    // However the panel goes (a click on the picture, Escape, the window
    // manager), the selection panel comes back enabled.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void returnToSelectionPanel();

    QWidget *selectionPanel_;
    QLabel *imaLargePicture_;
};

} // namespace mvq
