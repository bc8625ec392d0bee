// Morvantique Offline Catalogue: wires the application object to the
// platform and runs it in the working folder.
#include "app/panels/application.h"
#include "app/panels/panel_shots.h"
#include "app/start_folder.h"
#include "app/version.h"
#include "catalogue/catalogue_changes.h"
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/folder_lock.h"
#include "platform/private_folder.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/folder_dialog.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/running_program.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/installation_settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// --help and --version answer on a terminal without a display, so they must
// not need the windowing system.
bool onlyInformation(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"--help", "-h", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char **argv) {
    std::unique_ptr<QCoreApplication> qapp;
    if (onlyInformation(argc, argv))
        qapp = std::make_unique<QCoreApplication>(argc, argv);
    else {
        qapp = std::make_unique<QApplication>(argc, argv);
        mvq::applyDesignFonts();
    }
    QCoreApplication::setApplicationName(QStringLiteral("Morvantique Offline Catalogue"));
    QCoreApplication::setApplicationVersion(
        QString::asprintf("%d.%02d (revision %03d)", MVQ_VERSION_MAJOR, MVQ_VERSION_MINOR, MVQ_REVISION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Morvantique Offline Catalogue"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QStringLiteral("Working folder with MVQCATD.TXT and MVQCODE.TXT (default: the current folder when it "
                       "holds them, else the folder used last)."));
    QCommandLineOption shotsOption(QStringLiteral("screenshots"),
                                   QStringLiteral("Save a screenshot of each panel as it opens into DIR."),
                                   QStringLiteral("DIR"));
    parser.addOption(shotsOption);
    parser.process(*qapp);

    // The window manager matches the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(MVQ_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(MVQ_APP_ID)));

    QString shotsFolder =
        parser.isSet(shotsOption) ? QDir(parser.value(shotsOption)).absolutePath() : QString();
    std::optional<std::string> commandLineFolder;
    if (!parser.positionalArguments().isEmpty())
        commandLineFolder = QDir::fromNativeSeparators(parser.positionalArguments().first()).toStdString();

    mvq::AppState state;
    // The configuration folder holds the key and what the program
    // remembers; one that another account could change is not used at all.
    // It is made (owner-only) only once this program holds the folder.
    const std::string configPath = mvq::userConfigFolder();
    const std::string configProblem = mvq::privateFolderProblem(configPath);
    const std::string config = configProblem.empty() ? configPath : std::string();
    const std::string folder = mvq::chooseStartFolder(
        commandLineFolder, mvq::currentFolder(), config, state.run.catalogueFileName,
        [](const std::string &startIn) {
            return mvq::askForFolder("Morvantique Offline Catalogue - working folder (with MVQCATD.TXT)",
                                     startIn);
        });
    if (!QDir::setCurrent(QString::fromStdString(folder))) {
        std::fprintf(stderr, "morvantique: cannot open the working folder %s\n", folder.c_str());
        return 2;
    }

    state.workingFolder = mvq::currentFolder();
    mvq::QtPlatform qtPlatform;
    // One program per working folder: a second start brings the first to
    // the front and leaves every file alone.
    auto folderLock = mvq::makeFolderLock();
    const auto locked = folderLock->lock(state.workingFolder);
    if (locked == mvq::FolderLockResult::InUse) {
        mvq::askRunningProgramToFront(state.workingFolder);
        qtPlatform.platform.dialogs.inform(mvq::catalogueAlreadyOpenMessage());
        return 1;
    }
    if (locked == mvq::FolderLockResult::NotAFile) {
        qtPlatform.platform.dialogs.inform(mvq::lockNotAFileStartMessage(state.workingFolder));
        return 1;
    }
    mvq::FrontRequests frontRequests(state.workingFolder);
    qtPlatform.programEnd.releaseAtEnd(folderLock.get(), &frontRequests);
    mvq::removeLeftoverTemporaryFiles(state.workingFolder);
    if (!configProblem.empty())
        qtPlatform.platform.dialogs.inform(mvq::configFolderStartMessage(configPath, configProblem));
    state.configFolder = config;
    if (!config.empty()) {
        mvq::removeLeftoverTemporaryFiles(config);
        mvq::removeLeftoverTemporaryFiles(mvq::rememberedCataloguesFolder(config));
        if (mvq::fileExists(state.pathOf(state.run.catalogueFileName)) &&
            !mvq::rememberFolder(config, state.workingFolder))
            std::fprintf(stderr, "morvantique: cannot remember the working folder in %s\n", config.c_str());
    }
    state.installation = mvq::readInstallationSettings(state.pathOf(mvq::kInstallationFileName));
    mvq::removeLeftoverTemporaryFiles(state.orderFolderPath());

    // Only the selection panel's exit commands end the run (and the start
    // panel's Cancel, before there is a list): a moment with no panel on
    // screen, between a panel's close and its opener's return, must not.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    mvq::PanelShots shots(shotsFolder);
    mvq::Application application(state, qtPlatform.platform, shots);
    application.start();
    return qapp->exec();
}
