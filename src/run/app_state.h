#pragma once
// Everything the run owns: settings, values of the run, code tables and the
// catalogue. One instance lives from start to end; panels get a reference.
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"
#include "run/catalogue_preload.h"
#include "run/installation_settings.h"
#include "run/program_settings.h"
#include "run/run_values.h"
#include "run/selected_item.h"
#include "run/shopping_list_state.h"
#include "run/user_profile.h"

#include <functional>
#include <memory>
#include <string>

namespace mvq {

struct AppState {
    std::string workingFolder;
    // The program's folder in the user's configuration folder, where what
    // each working folder's catalogue held at its last load is remembered;
    // empty remembers nothing.
    std::string configFolder;
    InstallationSettings installation;
    ProgramSettings settings;
    RunValues run;
    CodeTables codeTables;
    Catalogue catalogue;
    // The catalogue's columns for the lists when the load ahead built them
    // with it; the browse session takes them over (and builds its own after
    // any other load).
    std::unique_ptr<CatalogueColumns> catalogueColumnsAhead;
    // The shopping list and its work file; its line count governs the exit.
    ShoppingList shoppingList;
    // The item the selection frame shows, which "Add selection to list"
    // puts on the list and Copy secondary copies; browsing sets it, and
    // empties it (position 0) when the frame hides.
    SelectedItem selection;
    // The user information, read at start-up and refreshed by the user
    // information panel and the order export.
    UserProfile user;
    // Shapes the names while the catalogue loads (family-name case); empty
    // leaves them as read.
    std::function<std::string(const std::string &)> nameNormaliser;
    // The catalogue loaded ahead while the start panel is shown.
    CataloguePreload preload;

    std::string pathOf(const std::string &fileName) const;
    std::string orderFolderPath() const { return defaultOrderFolder(installation); }
    bool decimalComma() const { return writesDecimalComma(run.decimalSample); }
};

} // namespace mvq
