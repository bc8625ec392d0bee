#include "browse/suggestion_index.h"

#include "browse/edit_distance.h"
#include "browse/spelling_key.h"
#include "platform/case_map.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace mvq {
namespace {

// A word longer than this is no name and no typing slip worth mending.
constexpr std::size_t kLongestWord = 32;
// Runs of a name longer than this are not split into all their parts.
constexpr std::size_t kLongestRun = 6;
constexpr std::uint32_t kNoTerm = std::numeric_limits<std::uint32_t>::max();

enum CharacterClass : std::uint8_t { Separator = 1, Typeable = 2, Letter = 4 };

// Separators: the blank, the signs that whole-word matching turns into
// blanks, and the byte between two fields of the search's texts. Typeable:
// what the search box takes besides those.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c : std::string_view(" .,();:/[]!?*\x01"))
        classes[c] = Separator;
    for (int c = 'A'; c <= 'Z'; ++c) {
        classes[static_cast<std::size_t>(c)] = Typeable | Letter;
        const int lower = c - 'A' + 'a';
        classes[static_cast<std::size_t>(lower)] = Typeable | Letter;
    }
    for (int c = '0'; c <= '9'; ++c)
        classes[static_cast<std::size_t>(c)] = Typeable;
    for (unsigned char c : std::string_view("-=#"))
        classes[c] = Typeable;
    return classes;
}();

std::uint64_t hashBytes(std::string_view bytes) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t block;
        std::memcpy(&block, bytes.data() + at, 8);
        hash = (hash ^ block) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

std::uint32_t deletionHash(std::string_view key) {
    return static_cast<std::uint32_t>(hashBytes(key) >> 32);
}

// The hashes of the key with up to `depth` letters deleted, each once.
void addDeletions(std::string &key, std::size_t depth, std::vector<std::uint32_t> &hashes) {
    hashes.push_back(deletionHash(key));
    if (depth == 0)
        return;
    for (std::size_t at = 0; at < key.size(); ++at) {
        const char removed = key[at];
        key.erase(at, 1);
        addDeletions(key, depth - 1, hashes);
        key.insert(key.begin() + static_cast<std::ptrdiff_t>(at), removed);
    }
}

std::vector<std::uint32_t> deletionHashes(std::string_view key, std::size_t depth) {
    std::vector<std::uint32_t> hashes;
    std::string work(key);
    addDeletions(work, depth, hashes);
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

std::size_t groupOf(std::int16_t catalogueCode) {
    if (catalogueCode >= 10 && catalogueCode <= 60 && catalogueCode % 10 == 0)
        return static_cast<std::size_t>(catalogueCode / 10 - 1);
    return SuggestionIndex::kGroups - 1;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t blank = text.find(' ', at);
        if (blank == std::string_view::npos)
            blank = text.size();
        words.push_back(text.substr(at, blank - at));
        at = blank + 1;
    }
    return words;
}

} // namespace

// Collects the terms of one load: interns each word (and each run of words of
// a name) in an open-addressing table and counts every item once per term.
class SuggestionIndex::Builder {
public:
    explicit Builder(SuggestionIndex &index) : index_(index), slots_(1024) {}

    void addItem(std::size_t item, std::int16_t catalogueCode,
                 const std::array<std::string_view, 3> &fields) {
        item_ = static_cast<std::uint32_t>(item);
        group_ = groupOf(catalogueCode);
        for (std::size_t f = 0; f < fields.size(); ++f)
            addField(fields[f], f == 2);
    }

    void finish() {
        auto &terms = index_.terms_;
        for (auto &term : terms) {
            std::string key = spellingKey(toUpperCp1252(index_.text(term)));
            term.keyStart = static_cast<std::uint32_t>(index_.arena_.size());
            term.keyLength = static_cast<std::uint16_t>(key.size());
            index_.arena_ += key;
        }
        for (std::uint32_t id = 0; id < terms.size(); ++id) {
            const Term &term = terms[id];
            if (term.words > 1) {
                index_.runs_.push_back(id);
                continue;
            }
            for (auto hash : deletionHashes(index_.key(term), allowedEdits(term.keyLength)))
                index_.deletions_.push_back(static_cast<std::uint64_t>(hash) << 32 | id);
        }
        std::sort(index_.deletions_.begin(), index_.deletions_.end());
        index_.arena_.shrink_to_fit();
        terms.shrink_to_fit();
        index_.deletions_.shrink_to_fit();
        index_.runs_.shrink_to_fit();
    }

private:
    struct Slot {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint64_t hash = 0;
        std::uint32_t term = kNoTerm;
        std::uint32_t length = 0;
    };
    struct Word {
        std::size_t start;
        std::size_t end;
        bool typeable; // only characters the search box takes
        bool letter;
    };

    void addField(std::string_view text, bool name) {
        words_.clear();
        std::size_t at = 0;
        const std::size_t size = text.size();
        while (at < size) {
            while (at < size && (kClasses[static_cast<unsigned char>(text[at])] & Separator))
                ++at;
            if (at >= size)
                break;
            const std::size_t start = at;
            std::uint8_t all = Typeable;
            std::uint8_t any = 0;
            while (at < size) {
                const std::uint8_t c = kClasses[static_cast<unsigned char>(text[at])];
                if (c & Separator)
                    break;
                all &= c;
                any |= c;
                ++at;
            }
            Word word{start, at, (all & Typeable) != 0, (any & Letter) != 0};
            const std::size_t length = at - start;
            if (word.typeable && word.letter && length >= 3 && length <= kLongestWord && text[start] != '=')
                count(intern(text.substr(start, length), 1));
            if (name)
                words_.push_back(word);
        }
        if (name)
            addRuns(text);
    }

    // Every part of two or more words of a run of words that stand one blank
    // apart: what a search for a name, or a part of it, finds.
    void addRuns(std::string_view text) {
        std::size_t first = 0;
        while (first < words_.size()) {
            std::size_t last = first;
            while (last + 1 < words_.size() && words_[last + 1].start == words_[last].end + 1 &&
                   text[words_[last].end] == ' ')
                ++last;
            const std::size_t end = std::min(last + 1, first + kLongestRun);
            for (std::size_t a = first; a < end; ++a) {
                if (!words_[a].typeable || text[words_[a].start] == '=')
                    continue;
                bool letter = words_[a].letter;
                for (std::size_t b = a + 1; b < end && words_[b].typeable; ++b) {
                    letter = letter || words_[b].letter;
                    const std::size_t length = words_[b].end - words_[a].start;
                    if (letter && length <= 2 * kLongestWord)
                        count(intern(text.substr(words_[a].start, length),
                                     static_cast<std::uint16_t>(b - a + 1)));
                }
            }
            first = last + 1;
        }
    }

    std::uint32_t intern(std::string_view text, std::uint16_t words) {
        const ShortForm form = shortForm(text);
        const std::uint64_t hash =
            (form.head ^ (form.tail * 0x9E3779B97F4A7C15ull) ^ text.size()) * 0xFF51AFD7ED558CCDull;
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>(hash ^ (hash >> 29)) & mask;
        while (slots_[at].term != kNoTerm) {
            const Slot &slot = slots_[at];
            if (slot.head == form.head && slot.tail == form.tail && slot.length == text.size() &&
                (text.size() <= 16 || index_.text(index_.terms_[slot.term]) == text))
                return slot.term;
            at = (at + 1) & mask;
        }
        const auto id = static_cast<std::uint32_t>(index_.terms_.size());
        Term term;
        term.textStart = static_cast<std::uint32_t>(index_.arena_.size());
        term.textLength = static_cast<std::uint16_t>(text.size());
        term.words = words;
        index_.arena_ += text;
        index_.terms_.push_back(term);
        lastItem_.push_back(kNoTerm);
        slots_[at] = Slot{form.head, form.tail, hash, id, static_cast<std::uint32_t>(text.size())};
        if (2 * index_.terms_.size() > slots_.size())
            grow();
        return id;
    }

    // Up to 16 bytes held exactly (with the length) in two words, read
    // without a call: most words of a catalogue are that short.
    struct ShortForm {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
    };
    static ShortForm shortForm(std::string_view text) {
        ShortForm form;
        const char *p = text.data();
        const std::size_t n = text.size();
        if (n >= 8) {
            std::memcpy(&form.head, p, 8);
            std::memcpy(&form.tail, p + n - 8, 8);
        } else if (n >= 4) {
            std::uint32_t first, last;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            form.head = static_cast<std::uint64_t>(last) << 32 | first;
        } else if (n > 0) {
            form.head = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
        return form;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{});
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot &slot : old) {
            if (slot.term == kNoTerm)
                continue;
            std::size_t at = static_cast<std::size_t>(slot.hash ^ (slot.hash >> 29)) & mask;
            while (slots_[at].term != kNoTerm)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    // An item counts once for a term, however often the term stands in it.
    void count(std::uint32_t id) {
        if (lastItem_[id] == item_)
            return;
        lastItem_[id] = item_;
        ++index_.terms_[id].items[group_];
    }

    SuggestionIndex &index_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> lastItem_;
    std::vector<Word> words_;
    std::uint32_t item_ = 0;
    std::size_t group_ = 0;
};

SuggestionIndex::SuggestionIndex(const Catalogue &catalogue, SearchIndex &search,
                                 const SearchOptions &options) {
    Builder builder(*this);
    const auto itemCount = static_cast<std::size_t>(catalogue.itemCount());
    for (std::size_t i = 0; i < itemCount; ++i)
        builder.addItem(i, catalogue.item(static_cast<std::int32_t>(i) + 1).catalogueCode,
                        search.normalisedTexts(options, i));
    builder.finish();
}

std::size_t SuggestionIndex::memoryBytes() const {
    return sizeof(*this) + arena_.capacity() + terms_.capacity() * sizeof(Term) +
           deletions_.capacity() * sizeof(std::uint64_t) + runs_.capacity() * sizeof(std::uint32_t);
}

std::uint32_t SuggestionIndex::itemsPassing(const Term &term, const CatalogueFilter &filter) const {
    std::uint32_t items = 0;
    for (std::size_t g = 0; g + 1 < kGroups; ++g)
        if (filter.accepts(static_cast<std::int16_t>((g + 1) * 10)))
            items += term.items[g];
    if (filter.accepts(0))
        items += term.items[kGroups - 1];
    return items;
}

void SuggestionIndex::closestWords(std::string_view typedKey, const CatalogueFilter &filter,
                                   std::vector<SuggestionCandidate> &found) const {
    std::vector<std::uint32_t> candidates;
    for (auto hash : deletionHashes(typedKey, allowedEdits(typedKey.size()))) {
        const std::uint64_t low = static_cast<std::uint64_t>(hash) << 32;
        for (auto it = std::lower_bound(deletions_.begin(), deletions_.end(), low);
             it != deletions_.end() && (*it >> 32) == hash; ++it)
            candidates.push_back(static_cast<std::uint32_t>(*it));
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (auto id : candidates) {
        const Term &term = terms_[id];
        const std::string_view termKey = key(term);
        const std::size_t allowed = allowedEdits(std::min(typedKey.size(), termKey.size()));
        const std::size_t distance = boundedEditDistance(typedKey, termKey, allowed);
        if (distance > allowed)
            continue;
        if (const std::uint32_t items = itemsPassing(term, filter))
            found.push_back({std::string(text(term)), distance, items});
    }
}

void SuggestionIndex::closestRuns(const std::vector<std::string> &typedKeys, const CatalogueFilter &filter,
                                  std::vector<SuggestionCandidate> &found) const {
    for (auto id : runs_) {
        const Term &term = terms_[id];
        if (term.words != typedKeys.size())
            continue;
        const auto runKeys = wordsOf(key(term));
        std::size_t distance = 0;
        bool close = runKeys.size() == typedKeys.size();
        for (std::size_t w = 0; close && w < runKeys.size(); ++w) {
            const std::size_t allowed = allowedEdits(std::min(typedKeys[w].size(), runKeys[w].size()));
            const std::size_t d = boundedEditDistance(typedKeys[w], runKeys[w], allowed);
            close = d <= allowed;
            distance += d;
        }
        if (!close)
            continue;
        if (const std::uint32_t items = itemsPassing(term, filter))
            found.push_back({std::string(text(term)), distance, items});
    }
}

std::vector<SuggestionCandidate> SuggestionIndex::closest(const std::vector<std::string> &typedWords,
                                                          const CatalogueFilter &filter,
                                                          std::size_t limit) const {
    std::vector<SuggestionCandidate> found;
    if (typedWords.empty())
        return found;
    std::vector<std::string> keys;
    keys.reserve(typedWords.size());
    for (const auto &word : typedWords)
        keys.push_back(spellingKey(word));
    if (keys.size() == 1)
        closestWords(keys.front(), filter, found);
    else
        closestRuns(keys, filter, found);
    std::sort(found.begin(), found.end(), [](const SuggestionCandidate &a, const SuggestionCandidate &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.items != b.items)
            return a.items > b.items;
        return a.text < b.text;
    });
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

} // namespace mvq
