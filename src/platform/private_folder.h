#pragma once
// Folders that hold this account's private files: the configuration folder
// (the key, the folder used last, what each catalogue held) and its
// sub-folders, and the folder of a copy handed to the mail program. They
// are owner-only, and one is used only while no other account can have
// put or changed anything in it (as ssh checks its folder).
#include <cstddef>
#include <string>
#include <string_view>

namespace mvq {

// Why a folder is not used, as preparePrivateFolder says it.
inline constexpr std::string_view kLinkReason = "it is a symbolic link";
inline constexpr std::string_view kNotAFolderReason = "it is not a folder";
inline constexpr std::string_view kOtherOwnerReason = "it belongs to another account";
inline constexpr std::string_view kOthersWriteReason = "other accounts may change what it holds";

// Makes the folder owner-only (0700) when it is missing, missing parents
// too; tightens a folder of this account to 0700. Empty when the folder may
// be used, otherwise why not, as words that end "cannot be used: ..."
// ("it is a symbolic link").
std::string preparePrivateFolder(const std::string &folder);
// The same judgement without making or changing anything: empty for a
// missing folder, which preparePrivateFolder would make.
std::string privateFolderProblem(const std::string &folder);

// A reason of preparePrivateFolder in German; the system's own error texts
// stay as they are.
std::string privateFolderReasonInGerman(const std::string &reason);

// The message for a configuration folder that cannot be used, in both
// languages (the program's start, before its language is known), and a
// command's.
std::string configFolderStartMessage(const std::string &folder, const std::string &reason);
std::string configFolderMessage(const std::string &folder, const std::string &reason);

// A path that every program reads as it is, also one that builds a list
// of attachments from it: letters, digits, "/", ".", "_" and "-" only,
// after the drive ("C:") where the system's paths begin with one.
bool isPlainPath(std::string_view path);
// How many bytes of the path name its drive: 2 for "C:" on Windows, none
// on POSIX systems.
std::size_t driveLength(std::string_view path);

// The session's own folder for sockets and short-lived files,
// $XDG_RUNTIME_DIR when it is set, a folder and this account's alone (as
// the desktop's session manager makes it); empty otherwise, and always on
// Windows, whose local sockets are named pipes outside the file system.
std::string sessionRuntimeFolder();

// A new, empty owner-only folder with a plain name under $XDG_RUNTIME_DIR
// (the system's temporary folder when that is not set or not private; on
// Windows the user's temporary folder under %LOCALAPPDATA%); empty when
// none can be made.
std::string makePrivateTemporaryFolder(const std::string &prefix);

} // namespace mvq
