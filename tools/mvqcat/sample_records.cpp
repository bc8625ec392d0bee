/*
 * Produces the lines of the sample catalogue data file one at a time, each made of up to 28 fields
 * joined by '|'. Items come in runs begun by startRun: either goods under one manufacturer name,
 * or music, recordings and software by one composer drawn by popularity. itemFields fills the
 * fields for a catalogue code. next decides whether each line is a rejected line or an item, and
 * which items lose their price or get a picture, and it keeps the counts in the summary. All draws
 * come from the one random_ member in call order, so the seed and the item count fix the whole
 * file.
 */
#include "sample_records.h"

#include "sample_people.h"
#include "sample_texts.h"

#include <algorithm>
#include <cstdio>

namespace mvqcat {
namespace {

constexpr int kFieldCount = 28;

// Printed-music subjects with the instrumentation the publisher writes for them.
struct SubjectUse {
    int subject;
    const char *instrumentation;
};

// Repeated entries weight the draw: there are 34 entries, so subject 1 comes up 3 times in 34 and
// subject 6 twice in 34.
const SubjectUse kMusicSubjects[] = {
    {1, "Piano"},
    {1, "Piano"},
    {1, "Piano"},
    {2, "Piano four hands"},
    {3, "2 Pianos"},
    {4, "Organ"},
    {5, "Harpsichord"},
    {6, "Violin and piano"},
    {6, "Violin and piano"},
    {7, "Violin"},
    {8, "Viola and piano"},
    {9, "Violoncello and piano"},
    {10, "Double bass and piano"},
    {11, "Flute and piano"},
    {12, "Oboe and piano"},
    {13, "Clarinet in B-flat and piano"},
    {14, "Bassoon and piano"},
    {15, "Horn in F and piano"},
    {16, "Trumpet in B-flat and piano"},
    {17, "Trombone and piano"},
    {18, "Guitar"},
    {18, "Guitar"},
    {19, "Harp"},
    {20, "Alto recorder and basso continuo"},
    {21, "2 Violins, viola and violoncello"},
    {22, "Violin, violoncello and piano"},
    {23, "Flute, oboe, clarinet, horn and bassoon"},
    {24, "Orchestra"},
    {25, "String orchestra"},
    {26, "High voice and piano"},
    {26, "Medium voice and piano"},
    {27, "Mixed choir (SATB) a cappella"},
    {28, "Soloists, choir and orchestra"},
    {29, "Soloists, choir and orchestra"},
};

// Maps a subject band to a product code, and repeats in the tables weight the pick. For example, a
// solo subject (up to 20) gives product 6 three times in eight. Subjects 27 and above give product
// 3 in 70 % of cases, otherwise product 1.
int productFor(SampleRandom &random, int subject) {
    if (subject <= 20) {
        static const int kSolo[] = {6, 6, 6, 7, 7, 8, 9, 11};
        return random.pick(kSolo);
    }
    if (subject <= 23) {
        static const int kChamber[] = {5, 5, 2, 4};
        return random.pick(kChamber);
    }
    if (subject <= 25) {
        static const int kOrchestra[] = {1, 2, 2, 4};
        return random.pick(kOrchestra);
    }
    if (subject == 26)
        return random.chance(50) ? 22 : 6;
    return random.chance(70) ? 3 : 1;
}

// Splits the cents into euros and a two-digit remainder: 1295 gives "12.95" and 700 gives "7.00".
std::string priceText(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

// A price as shops write it: whole euros and a few typical endings.
std::string samplePrice(SampleRandom &random, int lowEuros, int highEuros) {
    // Because 0 appears twice, a round price is twice as likely as each of the other endings.
    static const int kEndings[] = {0, 0, 50, 90, 95, 20, 80};
    const int euros = random.between(lowEuros, highEuros);
    return priceText(euros * 100 + random.pick(kEndings));
}

std::string year(SampleRandom &random, int from, int to) {
    if (random.chance(4))
        return "";
    return std::to_string(random.between(from, to));
}

std::string edition(SampleRandom &random) {
    // Two of the ten cases give Urtext; case 8 gives an empty text in 30 % of its draws.
    switch (random.between(0, 9)) {
    case 0:
    case 1:
        return "Urtext";
    case 2:
        return std::string("Edited by ") + kSampleEditors[random.below(kSampleEditorCount)];
    case 3:
        return std::string("Revised by ") + kSampleEditors[random.below(kSampleEditorCount)];
    case 4:
        return "Critical edition";
    case 5:
        return "Performing edition";
    case 6:
        return "Study edition, paperback";
    case 7:
        return "With CD for practice";
    case 8:
        return random.chance(30) ? "" : "New edition " + std::to_string(random.between(1995, 2007));
    default:
        return "Standard edition";
    }
}

const char *musicPublisher(SampleRandom &random) {
    // Index 0 is forced in 40 % of cases and can also come from below(8), so printed music only
    // ever uses the first eight publishers.
    return kSamplePublishers[random.chance(40) ? 0 : random.below(8)];
}

// Joins the first count fields with no trailing separator. A count below the vector's size drops
// the remaining fields, as for price-less records cut after the title.
std::string join(const std::vector<std::string> &fields, std::size_t count) {
    std::string record;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            record += '|';
        record += fields[i];
    }
    return record;
}

} // namespace

// The picture share is kept in tenths of a percent so that the cap can be met. For 10000 items it
// is min(300, 2000 * 1000 / 10000) = 200, that is 20 %, or about 2000 pictures; it is 300 up to
// 6666 items.
SampleRecordSource::SampleRecordSource(std::int64_t items, std::uint64_t seed)
    : random_(seed ^ 0x4D564551u), itemsLeft_(items) {
    // These quotas are spent by next. For 10000 items they give 8 missing prices and 4 lines of
    // each reject kind, and the rejected lines come on top of the items.
    missingPricesLeft_ = std::min<std::int64_t>(items, 3 + items / 2000);
    nonNumericLeft_ = 2 + items / 4000;
    invalidLeft_ = 2 + items / 4000;
    // About 30 % of the items get a picture, but never more than the cap.
    picturePercentTimesTen_ =
        items <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(300, kMaxSamplePictures * 1000 / items));
    // Running sums of popularity for the weighted composer draw: popularities 5, 3 and 2 give 5, 8
    // and 10.
    int sum = 0;
    for (std::size_t i = 0; i < kSampleComposerCount; ++i)
        popularitySums_.push_back(sum += kSampleComposers[i].popularity);
}

// About 12 % of runs are goods runs of 1 to 6 items under one manufacturer name, or under "(no
// author)" in 45 % of them.
void SampleRecordSource::startRun() {
    goodsRun_ = random_.chance(12);
    if (goodsRun_) {
        goodsName_ = random_.chance(45) ? "(no author)"
                                        : kSampleManufacturers[random_.below(kSampleManufacturerCount)];
        runLeft_ = random_.between(1, 6);
        return;
    }
    // A ticket from 1 to the total picks the first composer whose running sum reaches it. With
    // sums 5, 8 and 10, ticket 6 selects index 1, so each composer is chosen in proportion to
    // popularity. Popularity also lengthens the run, to at most 2 + popularity / 3 items.
    int ticket = random_.between(1, popularitySums_.back());
    composer_ = static_cast<std::size_t>(
        std::lower_bound(popularitySums_.begin(), popularitySums_.end(), ticket) - popularitySums_.begin());
    runLeft_ = random_.between(1, 2 + kSampleComposers[composer_].popularity / 3);
}

// Fields are numbered from 1 as in the file, so field(n) is f[n - 1]. composer_ is read for every
// code, including goods codes, where it still holds the choice of the last composer run.
std::vector<std::string> SampleRecordSource::itemFields(int catalogueCode) {
    const SampleComposer &composer = kSampleComposers[composer_];
    std::vector<std::string> f(kFieldCount);
    auto field = [&f](int n) -> std::string & { return f[static_cast<std::size_t>(n - 1)]; };

    // serial_ also advances for lines that next turns into rejects. The product is reduced before
    // 100000 is added: serial 1 gives 107919 and serial 2 gives 115838. Because 7919 shares no
    // factor with 900000, the first 900000 serials all differ.
    ++serial_;
    // Unique six-digit numbers that do not follow the file order.
    std::string digits = std::to_string(100000 + serial_ * 7919 % 900000);
    static const char *const kPrefixes[] = {"MV", "CD", "DVD", "ST-", "AC-", "CDR"};
    // The codes are multiples of 10 from 10 to 60 and index the prefix table: 20 gives "CD" and 60
    // gives "CDR".
    std::string prefix = kPrefixes[catalogueCode / 10 - 1];
    if (catalogueCode == 10 && random_.chance(15))
        prefix = "MV-";

    field(1) = std::to_string(catalogueCode);
    field(2) = std::to_string(random_.between(1000, 99999));
    field(3) = prefix + digits;
    field(26) = catalogueCode == 10 ? "1" : "2";
    const bool withDates = composer.lifeDates[0] != '\0' && random_.chance(40);

    switch (catalogueCode) {
    case 10: {
        field(28) = composer.name;
        if (withDates)
            field(4) = composer.lifeDates;
        // About 12 % of code 10 items are books, with product 10 and no instrumentation. Their
        // field 19 grows with the page count, so 200 pages give 550.
        if (random_.chance(12)) {
            static const int kBookSubjects[] = {30, 31, 32, 32, 33};
            int subject = random_.pick(kBookSubjects);
            field(5) = sampleBookTitle(random_, composer);
            field(7) = "10";
            field(8) = std::to_string(subject);
            field(9) = "";
            field(10) = random_.chance(50) ? "Hardcover" : "Paperback";
            int pages = random_.between(96, 640);
            field(13) = std::to_string(pages);
            field(19) = std::to_string(150 + pages * 2);
            field(21) = random_.chance(70) ? sampleBookContents(random_, composer) : "";
            field(12) = samplePrice(random_, 12, 89);
            field(14) = musicPublisher(random_);
            field(15) = random_.chance(50) ? "9" : "";
            field(16) = year(random_, 1960, 2007);
            field(17) = std::to_string(composer.styleCode);
            break;
        }
        const SubjectUse &use = random_.pick(kMusicSubjects);
        int product = productFor(random_, use.subject);
        field(7) = std::to_string(product);
        field(8) = std::to_string(use.subject);
        field(9) = use.instrumentation;
        field(10) = edition(random_);
        // Product 9 gets a title made of a count and an opus number, and product 8 a method title
        // naming the instrumentation. All other products draw a work title for the subject.
        if (product == 9)
            field(5) = joined({std::to_string(random_.between(6, 60)), " \xC9tudes, Op. ",
                               std::to_string(random_.between(1, 90))});
        else if (product == 8)
            field(5) =
                std::string(random_.chance(50) ? "Method for " : "Schule f\xFCr ") + use.instrumentation;
        else
            field(5) = sampleWorkTitle(random_, composer, use.subject);
        // Products 7 and 3 can run to 320 pages and all others to 64. Field 19 is then 40 + 4 ×
        // pages, so 64 pages give 296.
        int pages = random_.between(4, product == 7 || product == 3 ? 320 : 64);
        field(13) = std::to_string(pages);
        field(19) = std::to_string(40 + pages * 4);
        if (product == 7)
            field(21) = sampleAlbumContents(random_, composer, use.subject);
        else if (random_.chance(product == 6 || product == 5 ? 85 : 60))
            field(21) = sampleMovementList(random_);
        field(11) =
            joined({"979-0-", std::to_string(random_.between(2001, 2099)), "-",
                    std::to_string(random_.between(1000, 9999)), "-", std::to_string(random_.between(0, 9))});
        // More than 100 pages raises the top price from 24 to 69 euros.
        field(12) = samplePrice(random_, 3, pages > 100 ? 69 : 24);
        field(14) = musicPublisher(random_);
        static const int kCategories[] = {1, 1, 2, 2, 2, 4, 5, 6, 7, 8};
        // Product 11 always gets category 3; other products draw from a weighted table.
        field(15) = product == 11 ? "3" : std::to_string(random_.pick(kCategories));
        field(16) = year(random_, 1950, 2007);
        field(17) = std::to_string(composer.styleCode);
        // Field 18 stays empty for subjects 24 and above.
        field(18) = use.subject >= 24 ? "" : std::to_string(random_.between(1, 9));
        break;
    }
    case 20: {
        // In 15 % of recordings a performer is the author; otherwise half of them name a performer
        // in field 4. Composers with style code 1 or below get subject 79, and the rest get 75 to
        // 78.
        bool byPerformer = random_.chance(15);
        field(28) = byPerformer ? kSamplePerformers[random_.below(kSamplePerformerCount)] : composer.name;
        if (!byPerformer && random_.chance(50))
            field(4) = kSamplePerformers[random_.below(kSamplePerformerCount)];
        int subject = composer.styleCode <= 1 ? 79 : random_.between(75, 78);
        // A quarter of the titles read "Family: Works for ...", where subject 77 gives Piano, 78
        // gives Voice and any other subject gives Orchestra.
        field(5) = random_.chance(25) ? familyName(composer) + ": Works for " +
                                            (subject == 77   ? "Piano"
                                             : subject == 78 ? "Voice"
                                                             : "Orchestra")
                                      : sampleWorkTitle(random_, composer, random_.chance(50) ? 1 : 24);
        field(7) = "12";
        field(8) = std::to_string(subject);
        static const char *const kForces[] = {"Orchestra",        "Piano",
                                              "String quartet",   "Soloists, choir and orchestra",
                                              "Chamber ensemble", "Voice and piano"};
        field(9) = random_.pick(kForces);
        static const char *const kCases[] = {"Jewel case", "Digipak", "2-CD set", "Budget series"};
        field(10) = random_.pick(kCases);
        // A 13-digit number: "4" followed by two draws of exactly six digits each.
        field(11) = joined({"4", std::to_string(random_.between(100000, 999999)),
                            std::to_string(random_.between(100000, 999999))});
        field(12) = samplePrice(random_, 7, 24);
        // Recordings use publisher 9 in 70 % of cases and publisher 7 otherwise; DVDs always use
        // 9.
        field(14) = kSamplePublishers[random_.chance(70) ? 9 : 7];
        field(16) = year(random_, 1985, 2007);
        field(17) = std::to_string(composer.styleCode);
        field(19) = std::to_string(random_.between(85, 180));
        if (random_.chance(75))
            field(21) = sampleTrackList(random_, composer);
        break;
    }
    case 30: {
        field(28) = random_.chance(10) ? "(no author)" : composer.name;
        field(5) = sampleDvdTitle(random_, composer);
        int subject = random_.between(80, 82);
        field(7) = "13";
        field(8) = std::to_string(subject);
        field(9) = subject == 80        ? "Soloists, choir and orchestra"
                   : random_.chance(50) ? "Piano"
                                        : "Orchestra";
        field(10) = random_.chance(70) ? "PAL, region 2" : "NTSC, all regions";
        field(12) = samplePrice(random_, 17, 39);
        field(14) = kSamplePublishers[9];
        field(16) = year(random_, 1998, 2007);
        field(17) = std::to_string(composer.styleCode);
        field(19) = std::to_string(random_.between(110, 240));
        // A fixed description with a random running time and, in half the cases, a sentence about
        // bonus material.
        field(21) =
            joined({"Running time ", std::to_string(random_.between(55, 190)),
                    " min. Subtitles: English, Deutsch, Fran\xE7"
                    "ais, Espa\xF1ol. Sound: PCM stereo, DTS 5.1. ",
                    random_.chance(50) ? "Bonus: interviews and a documentary on the production." : ""});
        break;
    }
    case 40: {
        // Only startRun sets goodsName_, and only for goods runs; next picks codes 40 and 50 only
        // inside such runs.
        field(28) = goodsName_;
        int subject = random_.between(90, 94);
        int product = random_.chance(60) ? 15 : 16;
        field(5) = sampleStringTitle(random_, subject, product);
        field(7) = std::to_string(product);
        field(8) = std::to_string(subject);
        static const char *const kSizes[] = {"4/4", "3/4", "1/2", "4/4"};
        static const char *const kInstruments[] = {"Violin ", "Viola 40-42 cm", "Violoncello ",
                                                   "Double bass ", "Classical guitar"};
        // Subjects 90 to 94 index the instrument table. Subjects 90, 92 and 93 also get a size,
        // and 4/4 is drawn twice as often as the other sizes.
        field(9) = kInstruments[subject - 90];
        if (subject == 90 || subject == 92 || subject == 93)
            field(9) += random_.pick(kSizes);
        static const char *const kTensions[] = {"Medium", "Soft", "Strong", ""};
        field(10) = random_.pick(kTensions);
        field(12) = product == 15 ? samplePrice(random_, 19, 89) : samplePrice(random_, 4, 29);
        // A name in parentheses is "(no author)", so a publisher from the table is used instead;
        // otherwise the manufacturer is also the publisher.
        field(14) = goodsName_[0] == '(' ? kSamplePublishers[10] : goodsName_;
        field(19) = std::to_string(random_.between(8, 45));
        if (random_.chance(70))
            field(21) = sampleStringContents(random_, subject);
        break;
    }
    case 50: {
        field(28) = goodsName_;
        int product = random_.between(17, 21);
        field(5) = sampleAccessoryTitle(random_, product);
        field(7) = std::to_string(product);
        // Products 17, 18 and 21 map to subjects 100, 101 and 103, while 19 and 20 share 102.
        field(8) = product == 17 ? "100" : product == 18 ? "101" : product == 21 ? "103" : "102";
        field(10) = "";
        field(12) = samplePrice(random_, 2, 189);
        field(14) = goodsName_[0] == '(' ? kSamplePublishers[0] : goodsName_;
        field(19) = std::to_string(product == 18 ? random_.between(900, 2500) : random_.between(30, 400));
        if (random_.chance(60))
            field(21) = sampleAccessoryContents(random_, product);
        break;
    }
    default: {
        field(28) = random_.chance(30) ? "(no author)" : composer.name;
        field(5) = sampleCdRomTitle(random_, composer);
        int subject = random_.between(110, 112);
        field(7) = "14";
        field(8) = std::to_string(subject);
        field(9) = "Windows 98/2000/XP";
        field(10) = random_.chance(50) ? "Single user licence" : "School licence";
        field(12) = samplePrice(random_, 19, 99);
        field(14) = kSamplePublishers[12];
        field(16) = year(random_, 1996, 2007);
        field(19) = std::to_string(random_.between(95, 160));
        field(21) = "Contains " + std::to_string(random_.between(40, 900)) +
                    " pages of scores as PDF, with search by title and instrument. Requires 64 MB RAM.";
        break;
    }
    }
    // Whatever the code, 3 % of records end up with no publisher.
    if (random_.chance(3))
        field(14) = "";
    return f;
}

// Returns false only once both the items and the rejected lines are used up. A new run starts
// whenever the current one is exhausted.
bool SampleRecordSource::next(std::string &record) {
    std::int64_t rejectsLeft = nonNumericLeft_ + invalidLeft_;
    if (itemsLeft_ <= 0 && rejectsLeft <= 0)
        return false;
    if (runLeft_ <= 0)
        startRun();
    --runLeft_;
    int catalogueCode;
    if (goodsRun_) {
        catalogueCode = random_.chance(50) ? 40 : 50;
    } else {
        int roll = random_.between(1, 100);
        // Outside goods runs the shares are 78 % code 10, 14 % code 20, 4 % code 30 and 4 % code
        // 60.
        catalogueCode = roll <= 78 ? 10 : roll <= 92 ? 20 : roll <= 96 ? 30 : 60;
    }
    std::vector<std::string> f = itemFields(catalogueCode);
    ++summary_.lines;

    // A line becomes a reject with chance rejectsLeft / linesLeft. With 10 items and 4 rejects,
    // the first line is rejected with chance 4 in 14. Once no items are left, every line is a
    // reject, so the quotas end exactly with the file. The kind of reject is drawn the same way
    // from the two remaining counts.
    std::int64_t linesLeft = itemsLeft_ + rejectsLeft;
    if (random_.next() % static_cast<std::uint64_t>(linesLeft) < static_cast<std::uint64_t>(rejectsLeft)) {
        if (static_cast<std::int64_t>(random_.next() % static_cast<std::uint64_t>(rejectsLeft)) <
            nonNumericLeft_) {
            static const char *const kNonNumeric[] = {"1O", "", "CD", "2O", "10a", " 10"};
            f[0] = random_.pick(kNonNumeric);
            --nonNumericLeft_;
            ++summary_.nonNumericCatalogues;
        } else {
            static const char *const kInvalid[] = {"15", "70", "0", "100", "11", "61"};
            f[0] = random_.pick(kInvalid);
            --invalidLeft_;
            ++summary_.invalidCatalogues;
        }
        // A rejected line keeps all 28 fields with only the catalogue code replaced. It counts
        // neither as an item nor towards pictures.
        record = join(f, f.size());
        return true;
    }

    std::size_t fieldCount = f.size();
    // itemsLeft_ is at least 1 here, because with no items left the reject branch is always taken.
    // A price goes missing with chance missingPricesLeft_ / itemsLeft_, which the constructor
    // starts at no more than 1, so the whole quota is spent by the last item.
    if (random_.next() % static_cast<std::uint64_t>(itemsLeft_) <
        static_cast<std::uint64_t>(missingPricesLeft_)) {
        // f[11] is field 12, the price. Cutting the record to five fields drops it along with
        // everything after the title.
        f[11].clear();
        // Some of them are cut short after the title, as old exports did.
        if (random_.chance(30))
            fieldCount = 5;
        --missingPricesLeft_;
        ++summary_.missingPrices;
    }
    --itemsLeft_;
    ++summary_.items;
    // Pictures stop at the cap; below it, each item gets one with the per-mille share. A picture
    // is keyed by the item number in field 3, and 5 % of pictures are oversize.
    if (summary_.pictures.size() < kMaxSamplePictures && random_.between(0, 999) < picturePercentTimesTen_)
        summary_.pictures.push_back({f[2], catalogueCode, random_.chance(5)});
    record = join(f, fieldCount);
    return true;
}

} // namespace mvqcat
