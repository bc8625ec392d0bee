#pragma once
// Small services of the operating system: clock, regional settings, host
// name, clipboard, and the end of the program.
#include <optional>
#include <string>

#include "platform/language.h"

namespace mvq {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
};

class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;
    // The machine's decimal separator as its regional settings give it, as
    // Windows-1252 text: "." or "," mostly, any other character as it is,
    // and one that code page lacks as its Unicode number ("U+066B").
    virtual std::string decimalSeparator() = 0;
};

class HostName {
public:
    virtual ~HostName() = default;
    // The computer's network name, or nothing when it cannot be obtained.
    virtual std::optional<std::string> computerName() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string &text) = 0;
};

// Keeps a secret for the current user account: authenticated encryption
// with a key that only this account can read. Sealed texts are hex digits.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> seal(const std::string &plain) = 0;
    virtual std::optional<std::string> open(const std::string &sealed) = 0;
    // Why the key could not be used or made, as a message to the user;
    // empty while the key is fine or simply not made yet.
    virtual std::string problem(Language /*language*/) const { return {}; }
};

// Ends the program at once. Production ends the process; the test double
// records the call and unwinds with ProgramEnded so a test can see it.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    [[noreturn]] virtual void endProgram(int exitCode) = 0;
};

struct ProgramEnded {
    int exitCode = 0;
};

} // namespace mvq
