#pragma once
// The texts of one catalogue load, kept in a few large chunks instead of one
// allocation per text. A text stays where it was put until the arena is
// cleared, so items can point into it. The chunks grow from small ones, so a
// small catalogue (a test's, a fuzz input's) takes little memory.
#include "platform/memory_advice.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace mvq {

class TextArena {
public:
    TextArena() = default;
    TextArena(TextArena &&) noexcept = default;
    TextArena &operator=(TextArena &&) noexcept = default;
    TextArena(const TextArena &) = delete;
    TextArena &operator=(const TextArena &) = delete;

    // `bytes` bytes that stay in place until clear().
    char *allocate(std::size_t bytes);
    // Takes over the other arena's chunks; what points into them stays valid.
    void absorb(TextArena &&other);
    void clear();

private:
    void newChunk(std::size_t bytes);

    std::vector<LargeBlock> chunks_;
    char *free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextChunk_ = 0; // 0: the first chunk's size
};

} // namespace mvq
