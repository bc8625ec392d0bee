#include "orders/order_mail.h"

#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/private_folder.h"

namespace mvq {

std::string attachmentForMail(const std::string &orderFilePath) {
    if (isPlainPath(orderFilePath))
        return orderFilePath;
    std::string bytes;
    if (!readDataFile(orderFilePath, kListFileLimit, bytes).ok())
        return {};
    // The folder stays after the hand-off: the mail program may read the
    // file only when the message is sent. It is the session's own
    // ($XDG_RUNTIME_DIR), which ends with the session.
    const std::string folder = makePrivateTemporaryFolder("morvantique-mail-");
    if (folder.empty())
        return {};
    std::string name = orderFilePath.substr(orderFilePath.rfind('/') + 1);
    if (!isPlainPath(name))
        name = "order.VUZ";
    std::string copy = joinPath(folder, name);
    // The order holds the payment lines: owner-only, as the order file.
    NewFileWriter file(folder, kOwnerOnly);
    if (file.write(bytes) != 0 || file.place(copy) != 0)
        return {};
    return copy;
}

} // namespace mvq
