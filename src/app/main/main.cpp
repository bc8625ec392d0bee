// Morvantique Offline Catalogue: wires the application object to the
// platform and runs it in the working folder.
#include "app/app_state.h"
#include "app/installation_settings.h"
#include "app/panels/application.h"
#include "app/panels/panel_shots.h"
#include "platform/file_system.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantique Offline Catalogue"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Morvantique Offline Catalogue"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Working folder with MVQCATD.TXT and MVQCODE.TXT (default: current folder)."));
    QCommandLineOption shotsOption(QStringLiteral("screenshots"),
                                   QStringLiteral("Save a screenshot of each panel as it opens into DIR."),
                                   QStringLiteral("DIR"));
    parser.addOption(shotsOption);
    parser.process(qapp);

    QString shotsFolder = parser.isSet(shotsOption) ? QDir(parser.value(shotsOption)).absolutePath() : QString();
    if (!parser.positionalArguments().isEmpty()) {
        QString folder = parser.positionalArguments().first();
        if (!QDir::setCurrent(folder)) {
            std::fprintf(stderr, "morvantique: cannot open the working folder %s\n", qPrintable(folder));
            return 2;
        }
    }

    mvq::QtPlatform qtPlatform;
    mvq::AppState state;
    state.workingFolder = mvq::currentFolder();
    state.installation = mvq::readInstallationSettings(state.pathOf(mvq::kInstallationFileName));

    mvq::PanelShots shots(shotsFolder);
    mvq::Application application(state, qtPlatform.platform, shots);
    application.start();
    return qapp.exec();
}
