#include "catalogue/catalogue_loader.h"

#include "catalogue/data_block_loader.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace mvq {
namespace {

// Large enough that handing a block to a thread costs nothing against its
// load, small enough that it is still in the core's cache when its lines
// are unscrambled (2 MB blocks took a tenth longer) and that the blocks in
// flight hold little memory.
constexpr std::size_t kDefaultBlockBytes = 256u << 10;
// Below this a load runs on the calling thread: starting threads would cost
// more than they save.
constexpr std::size_t kThreadsFrom = 4 * kDefaultBlockBytes;
constexpr int kMostThreads = 8;
// A scrambled record takes about 600 bytes of the file.
constexpr std::size_t kBytesPerItemGuess = 600;

// Cuts the data into blocks of whole lines; each block reads into a buffer
// of its own (a file) or is a view of the data (bytes in memory).
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // The next block's text (buffer kept in `buffer` when one is needed);
    // false at the end of the data.
    virtual bool next(std::string_view &text, std::unique_ptr<char[]> &buffer, std::size_t &capacity) = 0;
    virtual bool failed() const { return false; }
};

class BytesSource : public BlockSource {
public:
    BytesSource(std::string_view data, std::size_t blockBytes) : data_(data), blockBytes_(blockBytes) {}

    bool next(std::string_view &text, std::unique_ptr<char[]> &, std::size_t &) override {
        if (position_ >= data_.size())
            return false;
        std::size_t end = data_.size();
        if (data_.size() - position_ > blockBytes_) {
            // After the last line end within the block, or after the first
            // one beyond it when a line is longer than a block.
            std::string_view window = data_.substr(position_, blockBytes_);
            std::size_t lf = window.rfind('\n');
            if (lf == std::string_view::npos)
                lf = data_.find('\n', position_ + blockBytes_);
            else
                lf += position_;
            if (lf != std::string_view::npos)
                end = lf + 1;
        }
        text = data_.substr(position_, end - position_);
        position_ = end;
        return true;
    }

private:
    std::string_view data_;
    std::size_t blockBytes_;
    std::size_t position_ = 0;
};

// Large reads straight into the block's buffer; the part line at a block's
// end moves to the start of the next one.
class FileSource : public BlockSource {
public:
    FileSource(std::FILE *file, std::size_t blockBytes, std::uint64_t limit)
        : file_(file), blockBytes_(blockBytes), left_(limit) {
        std::setvbuf(file_, nullptr, _IONBF, 0); // the blocks are the buffers
    }

    bool next(std::string_view &text, std::unique_ptr<char[]> &buffer, std::size_t &capacity) override {
        if (end_ && carry_.empty())
            return false;
        ensureCapacity(buffer, capacity, std::max(blockBytes_, 2 * carry_.size()));
        std::size_t filled = carry_.size();
        if (filled > 0)
            std::memcpy(buffer.get(), carry_.data(), filled);
        carry_.clear();
        while (true) {
            filled += readInto(buffer.get() + filled, capacity - filled);
            std::string_view got(buffer.get(), filled);
            if (end_) { // the rest of the file is in the buffer
                text = got;
                return !got.empty();
            }
            std::size_t lf = got.rfind('\n');
            if (lf != std::string_view::npos) {
                text = got.substr(0, lf + 1);
                carry_.assign(got.substr(lf + 1));
                return true;
            }
            // A line longer than the buffer: grow it and read on.
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(bigger.get(), buffer.get(), filled);
            buffer = std::move(bigger);
            capacity *= 2;
        }
    }

    bool failed() const override { return failed_; }
    // The file grew beyond its limit while it was read.
    bool tooLarge() const { return tooLarge_; }

private:
    static void ensureCapacity(std::unique_ptr<char[]> &buffer, std::size_t &capacity, std::size_t bytes) {
        if (buffer && capacity >= bytes)
            return;
        buffer = std::make_unique_for_overwrite<char[]>(bytes);
        capacity = bytes;
    }

    std::size_t readInto(char *at, std::size_t room) {
        std::size_t total = 0;
        while (total < room && !end_) {
            std::size_t got = std::fread(at + total, 1, room - total, file_);
            total += got;
            if (got == 0) {
                end_ = true;
                failed_ = std::ferror(file_) != 0;
            } else if (got > left_) {
                end_ = failed_ = tooLarge_ = true;
            } else {
                left_ -= got;
            }
        }
        return total;
    }

    std::FILE *file_;
    std::size_t blockBytes_;
    std::string carry_;
    std::uint64_t left_; // bytes the limit still allows
    bool end_ = false;
    bool failed_ = false;
    bool tooLarge_ = false;
};

struct PendingBlock {
    DataBlock block;
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    bool done = false; // guarded by the load's mutex
};

// Reads blocks on the calling thread, loads them on worker threads (or on
// the calling thread alone) and joins them into the catalogue in file order.
class BlockLoad {
public:
    BlockLoad(const std::string &logFilePath, const CatalogueLoadOptions &options, Catalogue &catalogue)
        : options_(options), catalogue_(catalogue), log_(logFilePath) {
        logFileOpen_ = !logFilePath.empty() && log_.open();
        logOpen_ = logFileOpen_ || options.logText != nullptr;
    }

    CatalogueLoadResult run(BlockSource &source, int threads) {
        if (threads > 1)
            runOnThreads(source, threads);
        else
            runHere(source);
        if (logFileOpen_)
            log_.commit();
        CatalogueLoadResult result;
        result.dataFileOpened = !source.failed(); // a read error part way counts as unreadable
        result.linesRead = linesRead_;
        result.logLines = logLines_;
        return result;
    }

private:
    std::unique_ptr<PendingBlock> nextBlock(BlockSource &source) {
        auto pending = std::make_unique<PendingBlock>();
        if (!spareBuffers_.empty()) {
            pending->buffer = std::move(spareBuffers_.back().first);
            pending->capacity = spareBuffers_.back().second;
            spareBuffers_.pop_back();
        }
        if (!source.next(pending->block.text, pending->buffer, pending->capacity))
            return nullptr;
        pending->block.firstLine = linesRead_ + 1;
        pending->block.lineCount = countLines(pending->block.text);
        linesRead_ += pending->block.lineCount;
        return pending;
    }

    void runHere(BlockSource &source) {
        TextArena texts;
        NameShapes names;
        while (auto pending = nextBlock(source)) {
            loadDataBlock(pending->block, texts, names, options_, logOpen_);
            join(*pending);
        }
        catalogue_.keepTexts(std::move(texts));
    }

    void runOnThreads(BlockSource &source, int threads) {
        std::deque<std::unique_ptr<PendingBlock>> inOrder; // read, not yet joined
        std::deque<PendingBlock *> waiting;                // read, not yet taken by a thread
        bool noMore = false;
        std::mutex mutex;
        // Two signals, so that a block read wakes one worker and a block
        // loaded wakes only the reading thread.
        std::condition_variable blockWaiting;
        std::condition_variable blockDone;

        // Each thread stores its blocks' texts in an arena of its own; the
        // catalogue takes them over once every thread has finished.
        std::vector<TextArena> texts(static_cast<std::size_t>(threads));
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, &arena = texts[static_cast<std::size_t>(t)]] {
                NameShapes names;
                std::unique_lock lock(mutex);
                while (true) {
                    blockWaiting.wait(lock, [&] { return noMore || !waiting.empty(); });
                    if (waiting.empty())
                        return;
                    PendingBlock *pending = waiting.front();
                    waiting.pop_front();
                    lock.unlock();
                    loadDataBlock(pending->block, arena, names, options_, logOpen_);
                    lock.lock();
                    pending->done = true;
                    blockDone.notify_one();
                }
            });

        // Blocks in flight are bounded, so memory stays a few blocks whatever
        // the file's size.
        const std::size_t mostInFlight = static_cast<std::size_t>(threads) * 3;
        auto joinFront = [&](bool wait) {
            std::unique_lock lock(mutex);
            if (wait)
                blockDone.wait(lock, [&] { return inOrder.front()->done; });
            if (!inOrder.front()->done)
                return false;
            lock.unlock();
            join(*inOrder.front());
            inOrder.pop_front();
            return true;
        };
        while (true) {
            while (!inOrder.empty() && joinFront(inOrder.size() >= mostInFlight)) {
            }
            auto pending = nextBlock(source);
            if (!pending)
                break;
            std::lock_guard lock(mutex);
            waiting.push_back(pending.get());
            inOrder.push_back(std::move(pending));
            blockWaiting.notify_one();
        }
        {
            std::lock_guard lock(mutex);
            noMore = true;
            blockWaiting.notify_all();
        }
        while (!inOrder.empty())
            joinFront(true);
        workers.clear(); // joins the threads
        for (TextArena &arena : texts)
            catalogue_.keepTexts(std::move(arena));
    }

    // Adds a loaded block to the catalogue and its lines to the log.
    void join(PendingBlock &pending) {
        DataBlock &block = pending.block;
        const std::int64_t lastLine = block.firstLine + block.lineCount - 1;
        const std::span<const StoredItem> items(block.items);
        if (block.firstLine <= 20 && lastLine >= 20 && options_.afterTwentiethLine) {
            catalogue_.append(items.first(block.itemsThroughLineTwenty));
            options_.afterTwentiethLine();
            catalogue_.append(items.subspan(block.itemsThroughLineTwenty));
        } else {
            catalogue_.append(items);
        }
        logLines_ += block.logLines;
        if (logFileOpen_)
            log_.write(block.log);
        if (options_.logText)
            options_.logText->append(block.log);
        if (pending.buffer)
            spareBuffers_.emplace_back(std::move(pending.buffer), pending.capacity);
    }

    const CatalogueLoadOptions &options_;
    Catalogue &catalogue_;
    AtomicTextFile log_;
    bool logFileOpen_ = false;
    bool logOpen_ = false; // the blocks keep their log lines
    std::int64_t linesRead_ = 0;
    std::int64_t logLines_ = 0;
    std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> spareBuffers_;
};

std::size_t blockBytes(const CatalogueLoadOptions &options) {
    return options.blockBytes > 0 ? options.blockBytes : kDefaultBlockBytes;
}

int threadCount(const CatalogueLoadOptions &options, std::size_t dataBytes) {
    if (options.threads > 0)
        return options.threads;
    if (dataBytes < kThreadsFrom)
        return 1;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

} // namespace

CatalogueLoadResult loadCatalogueFromBytes(std::string_view contents, const std::string &logFilePath,
                                           const CatalogueLoadOptions &options, Catalogue &catalogue) {
    catalogue.clear();
    catalogue.reserve(contents.size() / kBytesPerItemGuess + 16);
    BytesSource source(contents, blockBytes(options));
    BlockLoad load(logFilePath, options, catalogue);
    return load.run(source, threadCount(options, contents.size()));
}

CatalogueLoadResult loadCatalogue(const std::string &dataFilePath, const std::string &logFilePath,
                                  const CatalogueLoadOptions &options, Catalogue &catalogue) {
    catalogue.clear();
    // Only a regular file is read: a pipe or a device in its place would
    // hang the load or never end it.
    std::uint64_t fileSize = 0;
    std::FILE *file = openRegularFileForReading(dataFilePath, fileSize);
    if (!file)
        return {};
    // A file beyond any catalogue is refused before a byte of it is read.
    if (fileSize > kDataFileLimit) {
        std::fclose(file);
        CatalogueLoadResult refused;
        refused.tooLarge = true;
        return refused;
    }
    const auto size = static_cast<std::size_t>(fileSize);
    catalogue.reserve(size / kBytesPerItemGuess + 16);
    FileSource source(file, blockBytes(options), kDataFileLimit);
    BlockLoad load(logFilePath, options, catalogue);
    CatalogueLoadResult result = load.run(source, threadCount(options, size));
    std::fclose(file);
    if (source.tooLarge()) {
        catalogue.clear();
        result.tooLarge = true;
    }
    return result;
}

} // namespace mvq
