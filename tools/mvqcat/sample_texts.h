#pragma once
// Titles and contents texts of the sample items.
#include "sample_people.h"
#include "sample_random.h"

#include <string>

namespace mvqcat {

// A work title such as "Sonata No. 3 in E-flat major, Op. 31" or a named
// work; forms follow the instrument of the subject code.
std::string sampleWorkTitle(SampleRandom &random, const SampleComposer &composer, int subjectCode);

// "CONTENTS"-style texts of a few hundred characters.
std::string sampleMovementList(SampleRandom &random);
std::string sampleAlbumContents(SampleRandom &random, const SampleComposer &composer, int subjectCode);
std::string sampleTrackList(SampleRandom &random, const SampleComposer &composer);
std::string sampleBookContents(SampleRandom &random, const SampleComposer &composer);
std::string sampleStringContents(SampleRandom &random, int subjectCode);
std::string sampleAccessoryContents(SampleRandom &random, int productCode);

// A title for a book about a composer, a DVD, a CD-ROM, a string or an accessory.
std::string sampleBookTitle(SampleRandom &random, const SampleComposer &composer);
std::string sampleDvdTitle(SampleRandom &random, const SampleComposer &composer);
std::string sampleCdRomTitle(SampleRandom &random, const SampleComposer &composer);
std::string sampleStringTitle(SampleRandom &random, int subjectCode, int productCode);
std::string sampleAccessoryTitle(SampleRandom &random, int productCode);

// The family name of a composer entry ("BACH" of "BACH, Johann Sebastian"),
// in the capitals the publisher writes it with.
std::string familyName(const SampleComposer &composer);

} // namespace mvqcat
