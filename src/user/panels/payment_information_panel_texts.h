#pragma once
// The texts of the payment information panel, English and German side by
// side: its paragraphs, each under a heading, and the panel's captions.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

struct PaymentParagraph {
    bool heading; // shown bold, a little apart from the paragraph before
    TextPair text;
};

// In the order shown; the labels are named lblPayment1, lblPayment2 ...
std::span<const PaymentParagraph> paymentParagraphs();

std::span<const CaptionRow> paymentInformationPanelCaptions();

} // namespace mvq
