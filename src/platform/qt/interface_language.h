#pragma once
// Qt's own texts follow the interface language: with "Deutsch" the standard
// buttons of every message box and dialog (Ja/Nein, OK/Abbrechen), the
// print and file dialogs speak German through Qt's German translation
// (qtbase_de.qm of the qt6-translations-l10n package), and so do the
// viewer's own buttons. Otherwise everything stays English.
#include <QTranslator>

#include "platform/language.h"

namespace mvq {

// The viewer's own button texts in German; Qt asks it for the texts of the
// context "mvq::TextViewer".
class OwnGermanTexts : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

class InterfaceLanguage {
public:
    InterfaceLanguage() = default;
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;
    ~InterfaceLanguage();

    // Installs the German translations, or takes them away again.
    void apply(Language language);
    // True while Qt's own German translation is in use (false when the
    // package is missing: Qt's texts then stay English).
    bool qtGermanLoaded() const { return qtLoaded_; }

private:
    void remove();

    QTranslator qt_;
    OwnGermanTexts own_;
    bool installed_ = false;
    bool qtLoaded_ = false;
};

} // namespace mvq
