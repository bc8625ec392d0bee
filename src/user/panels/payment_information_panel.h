#pragma once
// The payment information panel: the publisher's payment terms, opened from
// the user information panel, whose Return shows that panel again unchanged.
#include <QWidget>

#include "platform/language.h"

namespace mvq {

struct Platform;

class PaymentInformationPanel : public QWidget {
    Q_OBJECT
public:
    PaymentInformationPanel(Language language, Platform &platform, QWidget *parent = nullptr);

    // Centres the panel on the screen and shows it in the opener's place.
    void openPanel(QWidget *opener);

private:
    void applyCaptions(Language language);
    Platform &platform_;
};

} // namespace mvq
