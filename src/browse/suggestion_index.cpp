/*
 * Builds, once per catalogue load and option combination, a table of the words of every item's
 * title, contents and name, and of the multi-word runs of its name, each with item counts per
 * catalogue-code group. The constructor feeds every item to the Builder, which interns terms into
 * the index's arena and term list; finish() then adds spelling keys, the sorted deletion-hash list
 * for single words, the list of runs and the sorted word-pair list. closest() gathers candidates
 * from closestWords, closestRuns and closestSplits, each confirmed by a bounded edit distance
 * between spelling keys and counted only for items the filter passes, then removes duplicates and
 * ranks them.
 */
#include "browse/suggestion_index.h"

#include "browse/edit_distance.h"
#include "browse/name_parts.h"
#include "browse/spelling_key.h"
#include "platform/case_map.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <tuple>

namespace mvq {
namespace {

// A word longer than this is no name and no typing slip worth mending.
constexpr std::size_t kLongestWord = 32;
// Runs of a name longer than this are not split into all their parts.
constexpr std::size_t kLongestRun = 6;
// Marks an empty hash slot, a word that is no term of its own, and in lastItem_ a term no item has
// counted yet.
constexpr std::uint32_t kNoTerm = std::numeric_limits<std::uint32_t>::max();
// Larger than any allowance, so closestWords can tell that no form of a term came close.
constexpr std::size_t kFar = std::numeric_limits<std::size_t>::max();

// Bits that combine per word: a word is typeable only if every byte has Typeable, and a letter
// word if any byte has Letter. Bytes with no class, every byte from 128 up among them, are
// neither.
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

// Mixes the bytes eight at a time, then the zero-padded last 0 to 7 bytes, starting from a seed
// that includes the length so keys differing only in trailing zero bytes still differ.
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
    // When the length is a multiple of 8 this copies nothing and the tail stays zero.
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

// Only the high 32 bits are kept. A collision only lets an extra term through as a candidate, and
// every candidate is checked by edit distance afterwards.
std::uint32_t deletionHash(std::string_view key) {
    return static_cast<std::uint32_t>(hashBytes(key) >> 32);
}

// The hashes of the key with up to `depth` letters deleted, each once.
void addDeletions(std::string &key, std::size_t depth, std::vector<std::uint32_t> &hashes) {
    // The key as it stands is hashed first, then the function recurses on each one-letter
    // deletion. Deleting the same letters in another order, or either of two equal letters,
    // repeats a hash; callers remove repeats with sortUnique. A 5-letter key at depth 1 gives 1 +
    // 5 = 6 hashes before that.
    hashes.push_back(deletionHash(key));
    if (depth == 0)
        return;
    for (std::size_t at = 0; at < key.size(); ++at) {
        const char removed = key[at];
        key.erase(at, 1);
        addDeletions(key, depth - 1, hashes);
        // Puts the letter back so the key is unchanged when the loop moves to the next position
        // and when control returns to the caller.
        key.insert(key.begin() + static_cast<std::ptrdiff_t>(at), removed);
    }
}

void sortUnique(std::vector<std::uint32_t> &values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

std::vector<std::uint32_t> deletionHashes(std::string_view key, std::size_t depth) {
    std::vector<std::uint32_t> hashes;
    // addDeletions edits its key in place, so it works on a copy.
    std::string work(key);
    addDeletions(work, depth, hashes);
    sortUnique(hashes);
    return hashes;
}

// The edits allowed between two words, from the lengths of the words as
// written rather than of their keys: a doubled letter, typed or not, does
// not make a name shorter (Fall for FALLA, Hmmel for HUMMEL).
std::size_t editsBetween(std::size_t typedLetters, std::size_t termLetters) {
    // Example: typed FALL against FALLA gives min(4, 5) = 4 and so 1 edit, enough for keys FAL and
    // FALA. Their key lengths, 3 and 4, would allow none.
    return allowedEdits(std::min(typedLetters, termLetters));
}

std::string withoutHyphens(std::string_view word) {
    std::string joined;
    for (char c : word)
        if (c != '-')
            joined += c;
    return joined;
}

// Codes 10, 20 and so on up to 60 get groups 0 to 5, so 30 gives 2. Any other code, 0 included,
// falls into the last group, which itemsPassing counts when the filter accepts 0.
std::size_t groupOf(std::int16_t catalogueCode) {
    if (catalogueCode >= 10 && catalogueCode <= 60 && catalogueCode % 10 == 0)
        return static_cast<std::size_t>(catalogueCode / 10 - 1);
    return SuggestionIndex::kGroups - 1;
}

// Splits at every blank. Run texts have their words one blank apart and spellingKey keeps blanks,
// so a run's key and text split into matching word lists.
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
    // The table size must stay a power of two because probes mask with size - 1; grow() only ever
    // doubles it.
    explicit Builder(SuggestionIndex &index) : index_(index), slots_(1024) {}

    void addItem(std::size_t item, std::int16_t catalogueCode,
                 const std::array<std::string_view, 3> &fields) {
        // item_ and group_ hold for every term met in this item's fields, so count() knows what to
        // credit. Only the name field, index 2, also builds runs.
        item_ = static_cast<std::uint32_t>(item);
        group_ = groupOf(catalogueCode);
        for (std::size_t f = 0; f < fields.size(); ++f)
            addField(fields[f], f == 2);
    }

    // Keys are appended to the arena after all texts, so terms keep arena offsets rather than
    // pointers, and text offsets set while interning stay valid.
    void finish() {
        auto &terms = index_.terms_;
        std::vector<std::uint32_t> hashes;
        for (auto &term : terms) {
            std::string key = spellingKey(toUpperCp1252(index_.text(term)));
            term.keyStart = static_cast<std::uint32_t>(index_.arena_.size());
            term.keyLength = static_cast<std::uint16_t>(key.size());
            index_.arena_ += key;
        }
        for (std::uint32_t id = 0; id < terms.size(); ++id) {
            const Term &term = terms[id];
            // Runs get no deletion hashes; closestRuns scans them word by word instead.
            if (term.words > 1) {
                index_.runs_.push_back(id);
                continue;
            }
            // The word under every form it may be typed in.
            hashes.clear();
            std::string work(index_.key(term));
            // The depth comes from the written text length, not the key length, matching
            // editsBetween on the query side.
            addDeletions(work, allowedEdits(term.textLength), hashes);
            // Each hyphenated form adds its own hashes under the same term id, so a typed part of
            // the name reaches the whole term.
            for (const auto &form : hyphenatedForms(index_.text(term))) {
                work = form.key;
                addDeletions(work, allowedEdits(form.letters), hashes);
            }
            sortUnique(hashes);
            for (auto hash : hashes)
                index_.deletions_.push_back(static_cast<std::uint64_t>(hash) << 32 | id);
        }
        std::sort(index_.deletions_.begin(), index_.deletions_.end());
        // Sorted by the packed pair of word ids so closestSplits can look a pair up with
        // lower_bound.
        std::sort(index_.pairs_.begin(), index_.pairs_.end(),
                  [](const WordPair &a, const WordPair &b) { return a.words < b.words; });
        // Trimmed because memoryBytes reports capacities, not sizes.
        index_.arena_.shrink_to_fit();
        terms.shrink_to_fit();
        index_.deletions_.shrink_to_fit();
        index_.runs_.shrink_to_fit();
        index_.pairs_.shrink_to_fit();
    }

private:
    struct Slot {
        std::uint64_t head = 0;
        // head, tail and length identify texts up to 16 bytes exactly. hash is kept so grow() can
        // re-place a slot without reading its text.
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
        std::uint32_t term = kNoTerm; // the word as a term of its own, if it is one
    };

    void addField(std::string_view text, bool name) {
        // Only the name field's words are kept in words_, so each field starts afresh.
        words_.clear();
        std::size_t at = 0;
        const std::size_t size = text.size();
        while (at < size) {
            while (at < size && (kClasses[static_cast<unsigned char>(text[at])] & Separator))
                ++at;
            if (at >= size)
                break;
            const std::size_t start = at;
            // all starts as Typeable and is ANDed with every byte's class; any collects the
            // classes so Letter shows up if one byte is a letter.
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
            // Example: OP is too short, 27 has no letter and a word starting with '=' is skipped,
            // but B-DUR, five typeable bytes with letters, becomes a term.
            if (word.typeable && word.letter && length >= 3 && length <= kLongestWord && text[start] != '=') {
                word.term = intern(text.substr(start, length), 1);
                count(word.term);
            }
            // Every word of the name is kept, terms or not, so addRuns sees each gap and position.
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
            // A run extends while the next word starts exactly one byte after this one ends and
            // that byte is a blank. In VAUGHAN WILLIAMS, RALPH the comma ends the run after
            // WILLIAMS.
            while (last + 1 < words_.size() && words_[last + 1].start == words_[last].end + 1 &&
                   text[words_[last].end] == ' ')
                ++last;
            // Only the first kLongestRun words of a long run form pieces.
            const std::size_t end = std::min(last + 1, first + kLongestRun);
            for (std::size_t a = first; a < end; ++a) {
                // Pieces start only at a typeable word not beginning with '=', and extend only
                // across typeable words; the first other word stops that piece.
                if (!words_[a].typeable || text[words_[a].start] == '=')
                    continue;
                bool letter = words_[a].letter;
                for (std::size_t b = a + 1; b < end && words_[b].typeable; ++b) {
                    letter = letter || words_[b].letter;
                    const std::size_t length = words_[b].end - words_[a].start;
                    // Pieces with no letter or longer than 64 bytes are skipped, but the loop
                    // keeps extending, since a longer piece may qualify.
                    if (!letter || length > 2 * kLongestWord)
                        continue;
                    // Remembering the term count shows whether intern() added a new run.
                    const std::size_t known = index_.terms_.size();
                    const std::uint32_t run =
                        intern(text.substr(words_[a].start, length), static_cast<std::uint16_t>(b - a + 1));
                    count(run);
                    // A pair is stored once, when the two-word run is first interned and both
                    // words are terms of their own. It maps the two word ids to the run for
                    // closestSplits.
                    if (b == a + 1 && index_.terms_.size() > known && words_[a].term != kNoTerm &&
                        words_[b].term != kNoTerm)
                        index_.pairs_.push_back(
                            {static_cast<std::uint64_t>(words_[a].term) << 32 | words_[b].term, run});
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
            // For 16 bytes or fewer, form plus length already identify the text, so the arena text
            // is read only for longer ones.
            if (slot.head == form.head && slot.tail == form.tail && slot.length == text.size() &&
                (text.size() <= 16 || index_.text(index_.terms_[slot.term]) == text))
                return slot.term;
            // Linear probing wraps through the mask; the table is never full because grow() keeps
            // at most one term per two slots.
            at = (at + 1) & mask;
        }
        const auto id = static_cast<std::uint32_t>(index_.terms_.size());
        Term term;
        term.textStart = static_cast<std::uint32_t>(index_.arena_.size());
        term.textLength = static_cast<std::uint16_t>(text.size());
        term.words = words;
        index_.arena_ += text;
        index_.terms_.push_back(term);
        // lastItem_ grows with terms_ so count() can index it by term id.
        lastItem_.push_back(kNoTerm);
        slots_[at] = Slot{form.head, form.tail, hash, id, static_cast<std::uint32_t>(text.size())};
        // Growing after the insert keeps the load at one half or below for the next probe.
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
    // Texts of 8 to 16 bytes store their first and last 8 bytes, which overlap below 16. Texts of
    // 4 to 7 bytes store their first and last 4, covering every byte. One to three bytes store the
    // first, middle and last byte. Each way holds the whole text once the length is known.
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

    // Reinserts every term at double the size using the stored hash. No text is compared because
    // interned texts are distinct.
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
        // Items are added one after another, so a term met again within one item finds that item's
        // index already recorded and is not counted twice.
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
    // Items are passed to the Builder in ascending order, which count() relies on. The catalogue
    // numbers items from 1 and normalisedTexts from 0, so both get i.
    for (std::size_t i = 0; i < itemCount; ++i)
        builder.addItem(i, catalogue.item(static_cast<std::int32_t>(i) + 1).catalogueCode,
                        search.normalisedTexts(options, i));
    builder.finish();
}

std::size_t SuggestionIndex::memoryBytes() const {
    // Uses capacities, so the figure includes space reserved but not used.
    return sizeof(*this) + arena_.capacity() + terms_.capacity() * sizeof(Term) +
           deletions_.capacity() * sizeof(std::uint64_t) + runs_.capacity() * sizeof(std::uint32_t) +
           pairs_.capacity() * sizeof(WordPair);
}

std::uint32_t SuggestionIndex::itemsPassing(const Term &term, const CatalogueFilter &filter) const {
    // Example: a term seen in two items of code 30 and one of code 0 counts 2 under a filter
    // accepting only 30, and 3 if the filter accepts 0 too.
    std::uint32_t items = 0;
    for (std::size_t g = 0; g + 1 < kGroups; ++g)
        if (filter.accepts(static_cast<std::int16_t>((g + 1) * 10)))
            items += term.items[g];
    if (filter.accepts(0))
        items += term.items[kGroups - 1];
    return items;
}

std::vector<std::uint32_t> SuggestionIndex::termsSharingADeletion(std::string_view typedKey,
                                                                  std::size_t edits) const {
    std::vector<std::uint32_t> candidates;
    // Candidates are terms whose key, with up to its own allowance of letters deleted, hashes the
    // same as the typed key with up to edits letters deleted. Ids are sorted and made unique,
    // since one term can match through several hashes.
    for (auto hash : deletionHashes(typedKey, edits)) {
        const std::uint64_t low = static_cast<std::uint64_t>(hash) << 32;
        for (auto it = std::lower_bound(deletions_.begin(), deletions_.end(), low);
             it != deletions_.end() && (*it >> 32) == hash; ++it)
            candidates.push_back(static_cast<std::uint32_t>(*it));
    }
    sortUnique(candidates);
    return candidates;
}

void SuggestionIndex::offer(const Term &term, std::size_t distance, bool part, const CatalogueFilter &filter,
                            std::vector<SuggestionCandidate> &found) const {
    // A term no item under the filter holds is not offered, since the same search would find
    // nothing.
    if (const std::uint32_t items = itemsPassing(term, filter))
        found.push_back({std::string(text(term)), distance, items, part});
}

// A word close to a word of the catalogue as it stands, to one part of a
// hyphenated word, or to its parts run together.
void SuggestionIndex::closestWords(std::string_view typedWord, const CatalogueFilter &filter,
                                   std::vector<SuggestionCandidate> &found) const {
    // typedWord arrives folded and upper-cased, as spellingKey needs.
    const std::string typedKey = spellingKey(typedWord);
    const std::size_t letters = typedWord.size();
    for (auto id : termsSharingADeletion(typedKey, allowedEdits(letters))) {
        const Term &term = terms_[id];
        std::size_t best = kFar;
        bool bestPart = false;
        // Keeps the smallest distance within each form's own allowance. On a tie, a whole-term
        // form replaces a part, so the term is offered as a part only when a part is strictly
        // closer.
        auto consider = [&](std::string_view formKey, std::size_t formLetters, bool part) {
            const std::size_t allowed = editsBetween(letters, formLetters);
            const std::size_t distance = boundedEditDistance(typedKey, formKey, allowed);
            if (distance <= allowed && (distance < best || (distance == best && bestPart && !part))) {
                best = distance;
                bestPart = part;
            }
        };
        consider(key(term), term.textLength, false);
        for (const auto &form : hyphenatedForms(text(term)))
            consider(form.key, form.letters, form.part);
        if (best != kFar)
            offer(term, best, bestPart, filter, found);
    }
}

// The words of the catalogue, as they stand, close to a typed word.
std::vector<SuggestionIndex::CloseWord> SuggestionIndex::closeWholeWords(std::string_view typedWord) const {
    // Only whole terms, with no hyphenated forms and no filter; closestSplits applies the filter
    // to the run it offers.
    std::vector<CloseWord> close;
    const std::string typedKey = spellingKey(typedWord);
    for (auto id : termsSharingADeletion(typedKey, allowedEdits(typedWord.size()))) {
        const Term &term = terms_[id];
        const std::size_t allowed = editsBetween(typedWord.size(), term.textLength);
        const std::size_t distance = boundedEditDistance(typedKey, key(term), allowed);
        if (distance <= allowed)
            close.push_back({id, distance});
    }
    return close;
}

void SuggestionIndex::closestRuns(const std::vector<std::string> &typedWords, const CatalogueFilter &filter,
                                  std::vector<SuggestionCandidate> &found) const {
    std::vector<std::string> typedKeys;
    typedKeys.reserve(typedWords.size());
    for (const auto &word : typedWords)
        typedKeys.push_back(spellingKey(word));
    // Every run is scanned, not looked up.
    for (auto id : runs_) {
        const Term &term = terms_[id];
        // Only runs with as many words as were typed can match.
        if (term.words != typedKeys.size())
            continue;
        const auto runKeys = wordsOf(key(term));
        const auto runWords = wordsOf(text(term));
        std::size_t distance = 0;
        // Guards against a key or text whose word count differs from the run's count.
        bool close = runKeys.size() == typedKeys.size() && runWords.size() == typedKeys.size();
        for (std::size_t w = 0; close && w < runKeys.size(); ++w) {
            const std::size_t allowed = editsBetween(typedWords[w].size(), runWords[w].size());
            const std::size_t d = boundedEditDistance(typedKeys[w], runKeys[w], allowed);
            // Each word must be within its own allowance; the run's distance is the sum over its
            // words.
            close = d <= allowed;
            distance += d;
        }
        if (close)
            offer(term, distance, false, filter, found);
    }
}

// One typed word that the catalogue writes as two (Vaughanwilliams): each
// place it may be cut at, both halves close to the words of a name.
void SuggestionIndex::closestSplits(std::string_view typedWord, const CatalogueFilter &filter,
                                    std::vector<SuggestionCandidate> &found) const {
    // Without any stored pair, no split can lead anywhere.
    if (pairs_.empty() || typedWord.size() < 2 * kShortestNamePart || typedWord.size() > kLongestWord)
        return;
    const std::size_t allowed = allowedEdits(typedWord.size());
    // Each cut leaves at least kShortestNamePart letters on both sides.
    for (std::size_t at = kShortestNamePart; at + kShortestNamePart <= typedWord.size(); ++at) {
        const auto firsts = closeWholeWords(typedWord.substr(0, at));
        if (firsts.empty())
            continue;
        // The second half is looked up only when the first half has close words.
        const auto seconds = closeWholeWords(typedWord.substr(at));
        for (const auto &first : firsts)
            for (const auto &second : seconds) {
                const std::uint64_t words = static_cast<std::uint64_t>(first.term) << 32 | second.term;
                const auto pair =
                    std::lower_bound(pairs_.begin(), pairs_.end(), words,
                                     [](const WordPair &p, std::uint64_t w) { return p.words < w; });
                const std::size_t distance = first.distance + second.distance;
                // Example: VAUGHANWILLIAMS has 15 letters, so 2 edits are allowed. The cut after 7
                // letters gives VAUGHAN and WILLIAMS at distance 0, and their pair leads to the
                // run VAUGHAN WILLIAMS.
                if (pair != pairs_.end() && pair->words == words && distance <= allowed)
                    offer(terms_[pair->run], distance, false, filter, found);
            }
    }
}

std::vector<SuggestionCandidate> SuggestionIndex::closest(const std::vector<std::string> &typedWords,
                                                          const CatalogueFilter &filter,
                                                          std::size_t limit) const {
    std::vector<SuggestionCandidate> found;
    if (typedWords.size() == 1) {
        const std::string &word = typedWords.front();
        closestWords(word, filter, found);
        // A word without a hyphen may be two catalogue words joined.
        if (word.find('-') == std::string::npos) {
            closestSplits(word, filter, found);
        } else {
            // Hyphenated where the catalogue writes two words, or one.
            const auto parts = hyphenParts(word);
            // A typed word that hyphenParts splits into more than one part is compared as a run.
            if (parts.size() > 1)
                closestRuns(parts, filter, found);
            closestWords(withoutHyphens(word), filter, found);
        }
    } else if (!typedWords.empty()) {
        // Several typed words are compared word by word with runs of the same length.
        closestRuns(typedWords, filter, found);
        // Two words where the catalogue writes one (Saiten werk), or joins
        // them with a hyphen (Rimsky Korsakov).
        if (typedWords.size() == 2 && typedWords[0].size() + typedWords[1].size() <= kLongestWord)
            closestWords(typedWords[0] + typedWords[1], filter, found);
    }
    // A text reached along two ways is offered once, as its closest.
    std::sort(found.begin(), found.end(), [](const SuggestionCandidate &a, const SuggestionCandidate &b) {
        // Sorted by text, then distance, then part, so the first entry of each text is its closest
        // form, whole before part on a tie.
        return std::tie(a.text, a.distance, a.part) < std::tie(b.text, b.distance, b.part);
    });
    // unique keeps the first of each text, which is that closest entry.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const SuggestionCandidate &a, const SuggestionCandidate &b) {
                                return a.text == b.text;
                            }),
                found.end());
    // Ranked by distance, then whole before part, then more items, then text, so the order does
    // not depend on how candidates were found.
    std::sort(found.begin(), found.end(), [](const SuggestionCandidate &a, const SuggestionCandidate &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.part != b.part)
            return !a.part;
        if (a.items != b.items)
            return a.items > b.items;
        return a.text < b.text;
    });
    // Cut to limit only after ranking, so the best candidates are kept.
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

} // namespace mvq
