// mvqcat user show DIR: the user information file's lines in order, card
// and bank values in plain form.
// mvqcat user save DIR [--language L]: the user information panel's Return,
// with the panel's fields given on standard input as controlName=value lines.
#include "commands.h"
#include "folder_hold.h"
#include "output.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/text_util.h"
#include "platform/user_key_secret_store.h"
#include "platform/working_folder_files.h"
#include "run/run_values.h"
#include "run/user_profile.h"
#include "user/user_checks.h"
#include "user/user_panel_values.h"
#include "user/user_texts.h"

#include <cstdio>

namespace mvqcat {
namespace {

const char *const kUsage =
    "usage: mvqcat user show DIR | mvqcat user save DIR [--language English|Deutsch|Castellano]";

int usageError() {
    reportError(kUsage);
    return 64;
}

// The panel's own message, as the panel shows it, on standard error.
void reportCp1252(const std::string &message) {
    std::fputs((mvq::cp1252ToUtf8(message) + "\n").c_str(), stderr);
}

// The escapes of the output undone: \n, \r, \t and \\.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

int show(const std::string &folder) {
    mvq::UserKeySecretStore secrets;
    mvq::UserProfile profile;
    const std::string path = mvq::joinPath(folder, mvq::kUserFileName);
    if (!mvq::loadUserProfile(path, secrets, profile)) {
        if (profile.fileTooLarge)
            reportError(path + ": " + mvq::userFileTooLargeLine());
        else
            reportError("no user information file " + path);
        return 2;
    }
    std::string out;
    bool unopened = false;
    for (const auto &line : profile.lines) {
        if (line.unreadable) {
            reportError(line.key + ": the sealed value cannot be opened with this account's key");
            unopened = true;
        }
        if (line.hasValue && mvq::isPaymentKey(line.key))
            appendField(out, line.key + "=" + line.plainValue);
        else
            appendField(out, line.text);
        out += '\n';
    }
    // What is wrong with the key, once (a damaged or missing key file).
    if (const std::string problem = secrets.problem(mvq::Language::English); unopened && !problem.empty())
        reportCp1252(problem);
    return writeOut(out) ? 0 : 1;
}

int save(const std::string &folder, mvq::Language language) {
    // The input is read whole first, within what a user information file
    // holds: input that is slow to come keeps no other program from the folder.
    auto input = readInputBytes({}, mvq::kSmallFileLimit);
    if (!input)
        return 2;
    FolderHold hold;
    if (!hold.take(folder))
        return kFolderInUse;
    mvq::UserKeySecretStore secrets;
    mvq::UserProfile profile;
    const std::string path = mvq::joinPath(folder, mvq::kUserFileName);
    // As the panel opens: the default file first when there is none.
    if (!mvq::fileExists(path) && !mvq::createDefaultUserFile(path)) {
        reportCp1252("User information file could not be created.");
        return 1;
    }
    if (!mvq::loadUserProfile(path, secrets, profile)) {
        reportCp1252("User information file could not be opened for input.");
        if (profile.fileTooLarge)
            reportCp1252(mvq::userFileTooLargeLine());
        return 1;
    }
    mvq::UserPanelValues values = mvq::panelValuesFromProfile(profile);
    for (const auto &line : mvq::splitLines(*input)) {
        if (line.empty())
            continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) {
            reportError("not a controlName=value line: " + mvq::quotedForMessage(line));
            return 2;
        }
        const std::string control = line.substr(0, eq);
        auto value = unescape(std::string_view(line).substr(eq + 1));
        if (!value) {
            reportError("unknown escape in the value of " + mvq::quotedForMessage(control));
            return 2;
        }
        if (mvq::panelOptionField(values, control)) {
            if (*value != "True" && *value != "False") {
                reportError(mvq::quotedForMessage(control) + " takes True or False");
                return 2;
            }
            mvq::selectPanelOption(values, control, *value == "True");
        } else if (auto *field = mvq::panelTextField(values, control)) {
            auto stored = mvq::storableText(*value);
            if (!stored) {
                reportCp1252(mvq::unstorableFieldMessage(control, language));
                return 2;
            }
            *field = std::move(*stored);
        } else {
            reportError("unknown control " + mvq::quotedForMessage(control));
            return 2;
        }
    }

    if (auto failure = mvq::firstFailingCheck(values)) {
        reportCp1252(mvq::userCheckText(*failure, language));
        return 2;
    }
    if (!mvq::saveUserProfile(path, values, secrets, profile)) {
        const std::string problem = secrets.problem(language);
        reportCp1252(problem.empty() ? std::string("User information file could not be created.") : problem);
        return 1;
    }
    return 0;
}

} // namespace

int runUser(const Arguments &args) {
    if (args.size() < 2)
        return usageError();
    const std::string &what = args[0];
    const std::string &folder = args[1];
    if (what == "show" && args.size() == 2)
        return show(folder);
    if (what != "save")
        return usageError();
    std::string language = "English";
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--language" && i + 1 < args.size())
            language = args[++i];
        else
            return usageError();
    }
    if (language != "English" && language != "Deutsch" && language != "Castellano")
        return usageError();
    return save(folder, mvq::languageOfSetting(language));
}

} // namespace mvqcat
