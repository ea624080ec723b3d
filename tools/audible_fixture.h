// A module that makes sound, for the tests and benchmarks of playback: an Amiga MOD whose
// first sample is a looped square wave, struck on the first row of its one pattern and
// sounding to the pattern's end (about eight seconds).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellicor::fixtures {

// `least_size`: the file is made at least this large by further samples that no note plays,
// for measuring how long a large file takes to start.
std::string AudibleModBytes(std::string_view title_field, std::size_t least_size = 0);

}  // namespace vellicor::fixtures
