#pragma once
// The secret store's problems as the user is told them, in English and
// German, Windows-1252.
#include <string>

#include "platform/language.h"

namespace mvq {

// What keeps the key of the payment information from being used: a key
// file that is damaged or missing (place: the key file), a folder that is
// not the user's own or where the key cannot be made (place: the folder).
enum class KeyProblem { Damaged, UnsafeFolder, CannotCreate, Missing };
// reason: what the system or the folder check said.
std::string keyProblemText(KeyProblem problem, const std::string &place, const std::string &reason,
                           Language language);

} // namespace mvq
