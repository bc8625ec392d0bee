// mvqcat pdf FILE OUT.pdf: writes the PDF that the viewer's "Save as PDF..."
// writes for the text file FILE: the same page layout, drawn offscreen.
#include "commands.h"
#include "output.h"

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/printed_text.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <string_view>

namespace mvqcat {

int runPdf(const Arguments &args) {
    if (args.size() != 2) {
        reportError("usage: mvqcat pdf FILE OUT.pdf");
        return 64;
    }
    const std::string &file = args[0];
    const std::string &out = args[1];
    // Fonts need a Gui application; the offscreen platform needs no display.
    int argc = 3;
    char name[] = "mvqcat";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char *argv[] = {name, platformOption, platform, nullptr};
    QGuiApplication application(argc, argv);
    mvq::addBundledFonts();

    const auto text = mvq::readViewerText(file);
    if (!text) {
        reportError("cannot read " + file);
        return 1;
    }
    const QByteArray pdf = mvq::textAsPdf(*text, QFileInfo(QString::fromStdString(file)).fileName());
    mvq::AtomicTextFile target(out);
    if (pdf.isEmpty() || !target.open()) {
        reportError("cannot write " + out);
        return 1;
    }
    target.write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!target.commit()) {
        reportError("cannot write " + out);
        return 1;
    }
    return 0;
}

} // namespace mvqcat
