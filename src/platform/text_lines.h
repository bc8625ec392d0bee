#pragma once
// The lines of a file's contents, one by one, for a range-for over the
// bytes as they are: no copies, early exits as in any loop.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace mvq {

// A line ends at "\n" or at the end of the contents, and a "\r" just before
// its end is not part of it: CR LF and LF files read alike, a CR elsewhere
// stays in its line. No empty line follows a last "\n".
class TextLines {
public:
    explicit TextLines(std::string_view contents) : contents_(contents) {}

    class iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(std::string_view contents, std::size_t start) : contents_(contents), start_(start) {
            findLine();
        }
        std::string_view operator*() const { return line_; }
        iterator &operator++() {
            start_ = next_;
            findLine();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return start_ >= contents_.size(); }

    private:
        void findLine() {
            if (start_ >= contents_.size())
                return;
            std::size_t end = contents_.find('\n', start_);
            if (end == std::string_view::npos)
                end = contents_.size();
            next_ = end + 1;
            line_ = contents_.substr(start_, end - start_);
            if (!line_.empty() && line_.back() == '\r')
                line_.remove_suffix(1);
        }

        std::string_view contents_;
        std::size_t start_ = 0;
        std::size_t next_ = 0;
        std::string_view line_;
    };

    iterator begin() const { return {contents_, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string_view contents_;
};

} // namespace mvq
