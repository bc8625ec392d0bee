#pragma once
// Names for the sample catalogue: composers written as the publisher writes
// them (family name in capitals, comma, given names), performers,
// manufacturers, editors and publishers.
#include <cstddef>

namespace mvqcat {

struct SampleComposer {
    const char *name;
    const char *lifeDates;
    int styleCode;
    int popularity;             // relative share of the catalogue
    const char *worksNumbering; // "BWV ", "K. ", ... or nullptr for opus numbers
};

extern const SampleComposer kSampleComposers[];
extern const std::size_t kSampleComposerCount;

extern const char *const kSamplePerformers[];
extern const std::size_t kSamplePerformerCount;

extern const char *const kSampleManufacturers[];
extern const std::size_t kSampleManufacturerCount;

extern const char *const kSampleEditors[];
extern const std::size_t kSampleEditorCount;

// Item publishers; the first ones publish printed music, the later ones
// recordings, strings and software.
extern const char *const kSamplePublishers[];
extern const std::size_t kSamplePublisherCount;

} // namespace mvqcat
