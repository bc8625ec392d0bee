#pragma once
// The profile's colour numbers (blue * 65536 + green * 256 + red) as Qt
// colours, and the background of the lists that show them.
#include <QColor>

#include <cstdint>

class QWidget;

namespace mvq {

QColor panelColour(std::int32_t value);
std::int32_t panelColourValue(const QColor &colour);

// The widget's background becomes the colour; its text stays black, which
// reads well on every colour of the panel, also under a dark desktop theme.
void setListColours(QWidget *widget, std::int32_t value);
// The background a list shows now, as a colour number.
std::int32_t listBackground(const QWidget *widget);

} // namespace mvq
