#pragma once
// The order file as the mail program is given it. xdg-email hands the path
// on to the desktop's mail program, and some of them read the list of
// attachments that comes of it with a comma or a quote as a separator: an
// order folder named with one could attach other files of the customer's
// (the pattern of CVE-2020-27748). A path of plain characters goes as it
// is; any other goes as a copy under a plain path in a private folder.
#include <string>

namespace mvq {

// The path to attach: the order file's own when plain, else a private
// copy's; empty when no copy could be made.
std::string attachmentForMail(const std::string &orderFilePath);

} // namespace mvq
