// Writes small, valid modules of formats that only the module player reads, after
// their public layouts: MultiTracker (MTM), Composer 669, Scream Tracker 2 (STM) and
// UltraTracker (ULT). Each holds a title field of any bytes up to its length, padded
// with zero bytes (669 with spaces, as its song message is), a few channels, one order
// and one empty pattern, and no samples. Each throws std::invalid_argument for a title
// that does not fit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellicor::fixtures {

inline constexpr std::size_t kMtmTitleLength = 20;
inline constexpr std::size_t k669TitleLength = 36;  // the first line of the song message
inline constexpr std::size_t kStmTitleLength = 20;
inline constexpr std::size_t kUltTitleLength = 32;

std::string MtmBytes(std::string_view title_field);
std::string Composer669Bytes(std::string_view title_field);
std::string StmBytes(std::string_view title_field);
std::string UltBytes(std::string_view title_field);

}  // namespace vellicor::fixtures
