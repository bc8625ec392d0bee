// mvqcat sample --out DIR [--items N] [--seed S]: writes a complete working
// folder to try the program with: code tables, scrambled catalogue, help
// text, logo and item pictures. The same N and S always give the same files.
#include "commands.h"
#include "data_line.h"
#include "folder_hold.h"
#include "output.h"
#include "sample_code_table.h"
#include "sample_help.h"
#include "sample_pictures.h"
#include "sample_records.h"

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "run/run_values.h"

#include <charconv>
#include <cstdio>

namespace mvqcat {
namespace {

// Used when --items is not given; the seed defaults to 1.
constexpr std::int64_t kDefaultItems = 2000;

struct SampleArguments {
    std::string folder;
    std::int64_t items = kDefaultItems;
    std::uint64_t seed = 1;
};

// The whole text must be a number: from_chars has to succeed and consume every character. An empty
// string, "12x" or a leading space therefore fails.
template <typename T> bool parseNumber(const std::string &text, T &value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Arguments are read in pairs, option then value, so an option in the last position fails the
// parse. Unknown options fail too, and --out is required.
bool parse(const Arguments &args, SampleArguments &out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (i + 1 >= args.size())
            return false;
        const std::string &value = args[++i];
        if (a == "--out")
            out.folder = value;
        else if (a == "--items") {
            // The item count must lie between 0 and kMaxSampleItems inclusive.
            if (!parseNumber(value, out.items) || out.items < 0 || out.items > kMaxSampleItems)
                return false;
        } else if (a == "--seed") {
            if (!parseNumber(value, out.seed))
                return false;
        } else
            return false;
    }
    return !out.folder.empty();
}

// Each record from SampleRecordSource is written scrambled with its 1-based line number, so the
// first record uses k = 1. The summary is copied out before commit, which decides the result.
bool writeDataFile(const std::string &path, std::int64_t items, std::uint64_t seed,
                   SampleDataSummary &summary) {
    mvq::AtomicTextFile file(path);
    if (!file.open())
        return false;
    SampleRecordSource source(items, seed);
    std::string record;
    std::int64_t k = 0;
    while (source.next(record))
        file.writeLine(scrambleDataLine(record, ++k));
    summary = source.summary();
    return file.commit();
}

} // namespace

int runSample(const Arguments &args) {
    SampleArguments options;
    if (!parse(args, options)) {
        reportError("usage: mvqcat sample --out DIR [--items N] [--seed S]  (N from 0 to " +
                    std::to_string(kMaxSampleItems) + ")");
        return 64;
    }
    const std::string &dir = options.folder;
    const std::string pictures = mvq::joinPath(dir, "pictures");
    // The folder itself is created, if missing, before the hold is taken. The pictures subfolder
    // is created only once the hold is held.
    if (!mvq::isDirectory(dir) && !mvq::createDirectory(dir)) {
        reportError("cannot create " + dir);
        return 1;
    }
    // Not under a program that works in the folder.
    FolderHold hold;
    // If the hold cannot be taken, the command stops with kFolderInUse before writing any file.
    if (!hold.take(dir))
        return kFolderInUse;
    if (!mvq::isDirectory(pictures) && !mvq::createDirectory(pictures)) {
        reportError("cannot create " + pictures);
        return 1;
    }
    // RunValues supplies the code table, help and catalogue file names, so the sample uses the
    // names those fields hold.
    const mvq::RunValues names;
    if (!mvq::writeTextLines(mvq::joinPath(dir, names.codeFileName), sampleCodeTableLines()) ||
        !mvq::writeTextLines(mvq::joinPath(dir, names.helpFileName), sampleHelpLines())) {
        reportError("cannot write the code table or help file in " + dir);
        return 1;
    }
    SampleDataSummary summary;
    if (!writeDataFile(mvq::joinPath(dir, names.catalogueFileName), options.items, options.seed, summary)) {
        reportError("cannot write " + mvq::joinPath(dir, names.catalogueFileName));
        return 1;
    }
    if (!writeSampleLogo(mvq::joinPath(dir, mvq::kLogoFileName))) {
        reportError("cannot write the logo picture");
        return 1;
    }
    // Picture seeds start at the user's seed times a fixed constant, wrapping modulo 2^64, and
    // count up by one per picture. The first picture gets that product plus one, so equal seeds
    // give equal pictures.
    std::uint64_t pictureSeed = options.seed * 0x2545F4914F6CDD1Dull;
    for (const auto &picture : summary.pictures) {
        if (!writeSamplePicture(mvq::joinPath(pictures, picture.itemNumber + ".jpg"), picture,
                                ++pictureSeed)) {
            reportError("cannot write the picture of " + picture.itemNumber);
            return 1;
        }
    }
    // The summary goes to standard error, so nothing is written to standard output.
    std::fprintf(stderr,
                 "mvqcat: %lld lines, %lld items (%lld without price), %lld non-numeric and %lld invalid "
                 "catalogue codes, %zu pictures\n",
                 static_cast<long long>(summary.lines), static_cast<long long>(summary.items),
                 static_cast<long long>(summary.missingPrices),
                 static_cast<long long>(summary.nonNumericCatalogues),
                 static_cast<long long>(summary.invalidCatalogues), summary.pictures.size());
    return 0;
}

} // namespace mvqcat
