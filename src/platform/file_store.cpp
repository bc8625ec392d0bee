/*
 * Keeps the store in use behind one static pointer that ScopedFileStore swaps.
 */
#include "platform/file_store.h"

namespace mvq {
namespace {

FileStore *&currentStore() {
    static FileStore *store = &systemFileStore();
    return store;
}

} // namespace

FileStore &fileStore() {
    return *currentStore();
}

// Nested scopes must end in reverse order, each putting back the store it replaced.
ScopedFileStore::ScopedFileStore(FileStore &store) : previous_(currentStore()) {
    currentStore() = &store;
}

ScopedFileStore::~ScopedFileStore() {
    currentStore() = previous_;
}

} // namespace mvq
