#pragma once
// The one seam to the outside world. Panels and operations receive the
// Platform they need; production fills it with the Qt/Linux implementations,
// tests with the scripted doubles of tests/support.
#include "platform/dialogs.h"
#include "platform/process_runner.h"
#include "platform/screen.h"
#include "platform/system_services.h"
#include "platform/ui_feedback.h"

namespace mvq {

struct Platform {
    Dialogs &dialogs;
    ProcessRunner &processes;
    Screen &screen;
    Clock &clock;
    RegionalSettings &regional;
    HostName &hostName;
    Clipboard &clipboard;
    SecretStore &secrets;
    ProgramEnd &programEnd;
    UiFeedback &feedback;
};

} // namespace mvq
