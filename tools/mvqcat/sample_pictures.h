#pragma once
// The pictures of the sample working folder, drawn without fonts so that no
// display or font configuration is needed.
#include "sample_records.h"

#include <string>

namespace mvqcat {

// "MVE" in white block letters on blue, 168 x 64 pixels, as JPEG.
bool writeSampleLogo(const std::string &path);

// A cover picture for the item; seed varies the colours and pattern.
bool writeSamplePicture(const std::string &path, const SamplePicture &picture, std::uint64_t seed);

} // namespace mvqcat
