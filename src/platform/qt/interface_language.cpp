/*
 * Installs and removes application-wide translators. apply first removes whatever was installed.
 * For German it adds Qt's qtbase_de catalogue when that loads, and always the own text table. The
 * destructor removes both, so the application never keeps pointers to translators that have been
 * destroyed.
 */
#include "platform/qt/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cstring>

namespace mvq {

QString OwnGermanTexts::translate(const char *context, const char *sourceText, const char *, int) const {
    // An empty result tells Qt there is no translation, so it keeps the source text.
    if (std::strcmp(context, "mvq::TextViewer") != 0)
        return {};
    static const struct {
        const char *english;
        const char *german;
    } kTexts[] = {
        {"Print\u2026", "Drucken\u2026"},     {"Save as PDF\u2026", "Als PDF speichern\u2026"},
        {"Save as PDF", "Als PDF speichern"}, {"Open in text editor", "Im Texteditor \u00F6ffnen"},
        {"Text of %1", "Text von %1"},
    };
    for (const auto &text : kTexts)
        if (std::strcmp(sourceText, text.english) == 0)
            return QString::fromUtf8(text.german);
    return {};
}

InterfaceLanguage::~InterfaceLanguage() {
    remove();
}

void InterfaceLanguage::apply(Language language) {
    remove();
    if (language != Language::German)
        return;
    // Fails when the catalogue file is absent; only own_ is then installed.
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&own_);
    installed_ = true;
}

void InterfaceLanguage::remove() {
    if (!installed_)
        return;
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    installed_ = false;
    // Resetting this makes qtGermanLoaded report false after a switch back to English.
    qtLoaded_ = false;
}

} // namespace mvq
