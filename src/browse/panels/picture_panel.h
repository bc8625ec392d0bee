#pragma once
// Shows a picture that the detail frame had to cut, at its natural size.
// The selection panel stays visible but disabled until the picture is
// clicked (or Escape pressed, or the window closed).
#include <QDialog>

#include <cstdint>
#include <string>

#include "platform/language.h"

class QLabel;

namespace mvq {

class PicturePanel : public QDialog {
    Q_OBJECT
public:
    PicturePanel(const QPixmap &picture, const std::string &pictureFileName, std::int32_t widthTwips,
                 std::int32_t heightTwips, Language language, QWidget *selectionPanel);

    // Shows the panel over the selection panel, which waits disabled.
    void open() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *selectionPanel_;
    QLabel *imaLargePicture_;
};

} // namespace mvq
