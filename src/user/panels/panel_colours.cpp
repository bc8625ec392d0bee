/*
 * Converts between the profile's packed colour numbers and QColor, and sets or reads a list
 * widget's background through its palette.
 */
#include "user/panels/panel_colours.h"

#include "user/display_options.h"

#include <QPalette>
#include <QWidget>

namespace mvq {

QColor panelColour(std::int32_t value) {
    // For example, 12632319 unpacks to red 255, green 192 and blue 192.
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

std::int32_t panelColourValue(const QColor &colour) {
    return colourValue(colour.red(), colour.green(), colour.blue());
}

// Base and Text are set in all three colour groups, so the colour stays when the widget is
// inactive or disabled.
void setListColours(QWidget *widget, std::int32_t value) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, panelColour(value));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    widget->setPalette(palette);
}

std::int32_t listBackground(const QWidget *widget) {
    // Reads the Active Base colour, the one setListColours sets.
    return panelColourValue(widget->palette().color(QPalette::Active, QPalette::Base));
}

} // namespace mvq
