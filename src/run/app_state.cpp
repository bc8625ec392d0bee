/*
 * Builds full paths of the working folder's files for the run's state.
 */
#include "run/app_state.h"

#include "platform/file_system.h"

namespace mvq {

std::string AppState::pathOf(const std::string &fileName) const {
    return joinPath(workingFolder, fileName);
}

} // namespace mvq
