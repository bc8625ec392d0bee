#pragma once
// Translations of codes kept for the length of one operation: a scan over
// the catalogue asks for the same few codes again and again.
#include "catalogue/code_translation.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace mvq {

template <typename Translate> class CodeTextCache {
public:
    explicit CodeTextCache(Translate translate) : translate_(std::move(translate)) {}

    // The reference stays valid for the cache's lifetime.
    const std::string &text(std::int16_t code) {
        if (slots_.empty())
            slots_.assign(65536, nullptr);
        auto &slot = slots_[static_cast<std::uint16_t>(code)];
        if (!slot)
            slot = &texts_.emplace_back(translate_(code));
        return *slot;
    }

private:
    Translate translate_;
    std::vector<const std::string *> slots_;
    std::deque<std::string> texts_;
};

} // namespace mvq
