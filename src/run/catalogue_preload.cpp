#include "run/catalogue_preload.h"

#include "catalogue/catalogue_loader.h"
#include "run/app_state.h"
#include "run/name_normaliser.h"

namespace mvq {

PreloadKey preloadKeyOf(const AppState &state, bool decimalComma) {
    PreloadKey key;
    key.dataFilePath = state.pathOf(state.run.catalogueFileName);
    key.dataFile = fileStamp(key.dataFilePath);
    key.decimalComma = decimalComma;
    key.upperCaseFamilyName = state.settings.UpperCaseFamilyName;
    key.shapesNames = static_cast<bool>(state.nameNormaliser);
    return key;
}

CataloguePreload::~CataloguePreload() = default;

void CataloguePreload::start(const AppState &state, bool decimalComma) {
    if (started_)
        return;
    started_ = true;
    key_ = preloadKeyOf(state, decimalComma);
    key_.shapesNames = true; // the selection panel's load shapes the names
    if (!key_.dataFile.exists)
        return;
    // Everything the load reads is copied here: the run's settings may
    // change on this thread meanwhile.
    CatalogueLoadOptions options;
    options.decimalComma = decimalComma;
    options.normaliseName = makeNameNormaliser(key_.upperCaseFamilyName, state.installation.nameExceptions);
    loading_ = std::jthread([this, options = std::move(options)]() mutable {
        options.logText = &loaded_.logText;
        const CatalogueLoadResult result = loadCatalogue(key_.dataFilePath, {}, options, loaded_.catalogue);
        opened_ = result.dataFileOpened && !result.tooLarge;
        loaded_.logLines = result.logLines;
        // The first thing the selection panel builds from the catalogue.
        if (opened_)
            loaded_.columns = std::make_unique<CatalogueColumns>(loaded_.catalogue);
    });
}

std::optional<PreloadedCatalogue> CataloguePreload::take(const PreloadKey &key) {
    if (!started_)
        return std::nullopt;
    if (loading_.joinable())
        loading_.join();
    // Taken or not, it is let go now: a load that does not fit would only
    // hold its memory. The file is stamped again once the load has closed
    // it, so a file replaced or removed while the start panel was open is
    // loaded anew (Windows shows a file removed while open until then).
    PreloadedCatalogue preloaded = std::move(loaded_);
    loaded_ = PreloadedCatalogue{};
    const bool fits = opened_ && key_ == key && fileStamp(key_.dataFilePath) == key_.dataFile;
    opened_ = false; // handed over once
    if (!fits)
        return std::nullopt;
    return preloaded;
}

} // namespace mvq
