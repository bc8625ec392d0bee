#pragma once
// The faces every panel is drawn in. The panels are laid out in twips for
// the design's faces, so they take them from the fonts the package depends
// on (DejaVu) rather than from whatever face a desktop calls sans-serif or
// monospace: captions and lists then keep their size on any desktop.
#include <QFont>

namespace mvq {

// The design's sans-serif face ("MS Sans Serif"): DejaVu Sans.
QFont designSansFont(double points);
// The fixed-pitch face of lists whose columns line up: DejaVu Sans Mono.
QFont designFixedFont();
// Makes DejaVu Sans at the panels' design size the application's font.
void applyDesignFonts();

} // namespace mvq
