#pragma once
// The captions of the selection panel's menu bars. The bar has an English
// and a German twin; each row holds an English entry and its German twin
// side by side (object name and caption), or an entry that only one of the
// bars has.
namespace mvq {

struct MenuTwin {
    const char *englishName;
    const char *english;
    const char *germanName; // nullptr: no German twin
    const char *german;
};

// The caption (Windows-1252) of the entry or menu with this object name, in
// whichever bar it stands; empty for an unknown name.
const char *menuCaption(const char *objectName);

} // namespace mvq
