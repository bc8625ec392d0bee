#pragma once
// The faces that come with the program: the Windows installation carries
// DejaVu in fonts/ beside the program, as Windows has none of them; a Linux
// installation has them from its font packages and nothing beside it.

namespace mvq {

// Makes every face in fonts/ beside the program known to Qt (none there:
// nothing happens). Needs a Gui application.
void addBundledFonts();

} // namespace mvq
