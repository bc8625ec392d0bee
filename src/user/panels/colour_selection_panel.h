#pragma once
// ColourSelectionPanel: twelve colour fields to pick the result lists'
// background from, and a sample box showing the colour picked. Return hands
// the sample's colour back; storing and applying it is the caller's.
#include "platform/language.h"
#include "user/panels/return_once_dialog.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace mvq {

class ColourSelectionPanel : public ReturnOnceDialog {
    Q_OBJECT
public:
    ColourSelectionPanel(std::int32_t currentColour, Language language, QWidget *parent = nullptr);

    std::int32_t sampleColour() const { return sampleColour_; }

signals:
    // cmdColorGoBack: the colour of txtCurrentColor.
    void returned(std::int32_t colour);

protected:
    void emitReturned() override;

private:
    void showSample(std::int32_t colour);

    QLineEdit *txtCurrentColor_;
    QPushButton *cmdColorGoBack_;
    std::int32_t sampleColour_;
};

} // namespace mvq
