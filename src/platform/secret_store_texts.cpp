/*
 * Builds the message for a key problem in English or German, setting the key file or folder and
 * the given reason into fixed sentences; any language but German gets English. The texts are
 * Windows-1252, with German letters as byte escapes; a literal is split after an escape where the
 * next letter is a hex digit, as in "ge\xF6" "ffnet", which would otherwise join the escape.
 */
#include "platform/secret_store_texts.h"

#include "platform/private_folder.h"

namespace mvq {

std::string keyProblemText(KeyProblem problem, const std::string &place, const std::string &reason,
                           Language language) {
    const bool inGerman = language == Language::German;
    switch (problem) {
    case KeyProblem::Damaged:
        return inGerman ? "Die Schl\xFC"
                          "sseldatei " +
                              place + ", die Ihre Zahlungsdaten sch\xFCtzt, ist nicht verwendbar (" + reason +
                              "). Es wurde nichts damit verschl\xFC"
                              "sselt, und sie wurde nicht ersetzt. Stellen Sie die Datei wieder her, oder "
                              "entfernen Sie sie und geben Sie die Zahlungsdaten neu ein."
                        : "The key file " + place +
                              " that protects your payment information cannot be used (" + reason +
                              "). Nothing was sealed with it, and it was not replaced. Restore the file, or "
                              "remove it and enter the payment information again.";
    // The German text passes the reason through privateFolderReasonInGerman; the English one uses
    // it as given.
    case KeyProblem::UnsafeFolder:
        return inGerman
                   ? "Der Ordner " + place +
                         " mit dem Schl\xFC"
                         "ssel f\xFCr Ihre Zahlungsdaten kann nicht verwendet werden: " +
                         privateFolderReasonInGerman(reason) +
                         ". Es wurde nichts damit ver- oder entschl\xFC"
                         "sselt. Machen Sie ihn zu einem eigenen Ordner, den nur Sie \xE4ndern k\xF6nnen."
                   : "The folder " + place +
                         " that holds the key for your payment information cannot be used: " + reason +
                         ". Nothing was sealed or opened with the key. Make it a folder of your own that "
                         "only you can change.";
    // Here place is the folder where the key file was to be made; the message only states the
    // failure and the reason, with no advice.
    case KeyProblem::CannotCreate:
        return inGerman ? "Die Schl\xFC"
                          "sseldatei f\xFCr Ihre Zahlungsdaten konnte in " +
                              place + " nicht angelegt werden: " + reason + "."
                        : "The key file that protects your payment information could not be created in " +
                              place + ": " + reason + ".";
    // The only problem that speaks of values already sealed: without the file they cannot be
    // opened.
    case KeyProblem::Missing:
        return inGerman
                   ? "Die Schl\xFC"
                     "sseldatei " +
                         place +
                         ", mit der Ihre Zahlungsdaten verschl\xFCsselt wurden, fehlt; die gespeicherten "
                         "Karten- und Bankdaten k\xF6nnen nicht ge\xF6"
                         "ffnet werden. Stellen Sie die Datei wieder her, oder geben Sie die Zahlungsdaten "
                         "neu ein."
                   : "The key file " + place +
                         " with which your payment information was sealed is missing, so the card and bank "
                         "values saved before cannot be opened. Restore the file, or enter the payment "
                         "information again.";
    }
    // Reached only by a value outside the four named problems, which gets an empty text.
    return {};
}

} // namespace mvq
