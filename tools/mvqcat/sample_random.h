#pragma once
// The sample's own random numbers (splitmix64): the same seed gives the same
// working folder with every compiler and library, which the standard
// distributions do not promise.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mvqcat {

class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // True in about percent cases out of a hundred.
    bool chance(int percent) { return static_cast<int>(next() % 100) < percent; }
    template <typename T, std::size_t N> const T &pick(const T (&choices)[N]) { return choices[below(N)]; }

private:
    std::uint64_t state_;
};

// Texts joined in the order written. The parts of a braced list are made
// left to right, where the operands of + are not sequenced: a text with two
// draws in it must come out the same with every compiler.
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace mvqcat
