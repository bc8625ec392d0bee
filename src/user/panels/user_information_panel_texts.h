#pragma once
// The captions, hints and messages of the user information panel, English
// and German side by side (Windows-1252).
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> userInformationPanelCaptions();

// Screen reader names of the parts of a box split in several: "<whole>,
// part <n> of <count>".
inline constexpr TextPair kPartOfName{"%1, part %2 of %3", "%1, Teil %2 von %3"};
inline constexpr TextPair kCardNumberName{"Card number", "Kartennummer"};

// Told after the value of a line the account's key cannot read.
inline constexpr TextPair kUnreadableValue{"  (cannot be read with this account's key)",
                                           "  (mit dem Schl\xFCssel dieses Benutzerkontos nicht lesbar)"};
// Told when the panel opens with card or bank values the key cannot open
// (after what is wrong with the key, when anything is): the fields are
// empty because of it, not because nothing was saved.
inline constexpr TextPair kPaymentNotOpened{
    "The card and bank values saved before cannot be opened with this account's key, so their fields "
    "are empty. Enter them again, or restore the key and open this panel again.",
    "Die gespeicherten Karten- und Bankdaten k\xF6nnen mit dem Schl\xFCssel dieses Benutzerkontos nicht "
    "ge\xF6"
    "ffnet werden; ihre Felder sind deshalb leer. Geben Sie sie neu ein, oder stellen Sie den Schl\xFCssel "
    "wieder her und \xF6"
    "ffnen Sie diese Seite erneut."};
inline constexpr TextPair kClearQuestion{"Are you sure to clear the user information?",
                                         "Benutzerdaten wirklich l\xF6schen?"};
// These end the program and stay English.
inline constexpr const char *kUserFileNotCreated = "User information file could not be created.";
inline constexpr const char *kUserFileNotOpened = "User information file could not be opened for input.";
inline constexpr const char *kCurrentDirectory = "Current directory=";

} // namespace mvq
