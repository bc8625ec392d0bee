#include "catalogue/text_arena.h"

#include <algorithm>

namespace mvq {
namespace {

// The chunks double from the first to the largest: a load of some hundred
// items stays within a few small chunks, a large one soon makes few chunks,
// each backed by huge pages (on virtual machines a page fault per 4 KB was a
// tenth of a load). Pages of a chunk that are never written cost no memory.
constexpr std::size_t kFirstChunk = 64u << 10;
constexpr std::size_t kLargestChunk = 8u << 20;

} // namespace

void TextArena::newChunk(std::size_t bytes) {
    chunks_.push_back(allocateLargeBlock(bytes));
    free_ = chunks_.back().get();
    left_ = bytes;
}

char *TextArena::allocate(std::size_t bytes) {
    if (bytes > left_) {
        const std::size_t chunk = nextChunk_ == 0 ? kFirstChunk : nextChunk_;
        nextChunk_ = std::min(chunk * 2, kLargestChunk);
        newChunk(std::max(bytes, chunk));
    }
    char *at = free_;
    free_ += bytes;
    left_ -= bytes;
    return at;
}

void TextArena::absorb(TextArena &&other) {
    chunks_.reserve(chunks_.size() + other.chunks_.size());
    for (auto &chunk : other.chunks_)
        chunks_.push_back(std::move(chunk));
    other.chunks_.clear();
    other.free_ = nullptr;
    other.left_ = 0;
    other.nextChunk_ = 0;
}

void TextArena::clear() {
    chunks_.clear();
    free_ = nullptr;
    left_ = 0;
    nextChunk_ = 0;
}

} // namespace mvq
