#pragma once
// Translations of codes kept for the length of one operation: a scan over
// the catalogue asks for the same few codes again and again.
#include "catalogue/code_translation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace mvq {

class CodeTextCache {
public:
    explicit CodeTextCache(std::function<std::string(std::int16_t)> translate)
        : translate_(std::move(translate)) {}

    // The reference stays valid for the cache's lifetime.
    const std::string& text(std::int16_t code) {
        auto found = texts_.find(code);
        if (found == texts_.end())
            found = texts_.emplace(code, translate_(code)).first;
        return found->second;
    }

private:
    std::function<std::string(std::int16_t)> translate_;
    std::unordered_map<std::int16_t, std::string> texts_;
};

} // namespace mvq
