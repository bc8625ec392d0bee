#pragma once
// FontOptionsPanel: the four font styles of the selection panel's lists,
// each beside two samples drawn in it. It always opens on "Default";
// "Bold", "Large" and "Narrow" act as Return at once, "Default" only
// selects. By keyboard the arrows move between the options, Space clicks
// the one with the focus and Enter chooses it and returns. Storing and
// applying the style is the caller's.
#include "platform/language.h"
#include "user/display_options.h"

#include "user/panels/return_once_dialog.h"

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mvq {

class FontOptionsPanel : public ReturnOnceDialog {
    Q_OBJECT
public:
    FontOptionsPanel(std::int32_t panelBackground, Language language, QWidget *parent = nullptr);

    FontStyle selectedStyle() const;

signals:
    // cmdFontReturn, or a click on one of the options that act as it.
    void returned(mvq::FontStyle style);

protected:
    void emitReturned() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QRadioButton *, 4> options_;
    QPushButton *cmdFontReturn_;
};

} // namespace mvq
