// Opening the user information panel on a full user information file, every
// card and bank value sealed: reading, opening the sealed values, filling the
// fields and the raw view, and showing the panel (target: 50 ms).
#include "filled_user.h"
#include "platform/qt/qt_platform.h"
#include "platform/user_key_secret_store.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/user_profile.h"
#include "user/panels/user_information_panel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Every card and bank value filled, so that each of them is sealed.
mvq::UserPanelValues fullValues() {
    mvq::UserPanelValues v = mvq::test::filledIndividual();
    v.txtCompany2 = "Abteilung Chor";
    v.txtKonto = "99887766";
    return v;
}

void BM_UserPanelOpen(benchmark::State &state) {
    QTemporaryDir folder;
    mvq::QtPlatform qt;
    mvq::UserKeySecretStore secrets(folder.filePath(QStringLiteral("user.key")).toStdString());
    mvq::Platform platform{qt.dialogs,  qt.processes, qt.screen, qt.clock,      qt.regional,
                           qt.hostName, qt.clipboard, secrets,   qt.programEnd, qt.feedback};
    mvq::AppState appState;
    appState.workingFolder = folder.path().toStdString();
    mvq::UserProfile written;
    if (!mvq::saveUserProfile(appState.pathOf(mvq::kUserFileName), fullValues(), secrets, written)) {
        state.SkipWithError("the user information file could not be written");
        return;
    }
    for (auto _ : state) {
        mvq::UserInformationPanel panel(appState, platform);
        panel.openPanel();
        panel.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(appState.user.CashX361.size());
    }
}

} // namespace

BENCHMARK(BM_UserPanelOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
