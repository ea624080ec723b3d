// Writes small, valid modules of the other tracker formats that Vellicor reads
// (FastTracker 2 XM, Scream Tracker 3 S3M, Amiga MOD and OpenMPT's MPTM), each
// with a chosen title field and the header fields that name the tracker which
// saved it. Every title field takes any bytes up to its length and is padded
// with zero bytes; a tracker that pads with spaces gets them in the field given.
// Each throws std::invalid_argument for a field that does not fit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellicor::fixtures {

inline constexpr std::size_t kXmTitleLength = 20;
inline constexpr std::size_t kXmTrackerLength = 20;
inline constexpr std::size_t kS3mTitleLength = 28;  // the zero that ends the title among them
inline constexpr std::size_t kModTitleLength = 20;
inline constexpr std::size_t kModTagLength = 4;

// The name FastTracker 2 writes, and ModPlug Tracker up to 1.16 after it.
inline constexpr std::string_view kFastTrackerName = "FastTracker v2.00   ";

// A file as FastTracker 2 saves it: format version 1.04, the tracker's name
// (at most 20 bytes), four channels, one order, one empty pattern, no instruments.
std::string XmBytes(std::string_view title_field, std::string_view tracker_name = kFastTrackerName);

// A file as Scream Tracker 3 saves it, with the version word at 0x28 that names
// the tracker (0x1320: Scream Tracker 3.20; 0x5131: OpenMPT 1.31), eight
// channels, one order, one empty pattern and no samples.
std::string S3mBytes(std::string_view title_field, std::uint16_t created_with = 0x1320);

// The 31-sample format with the tag at byte 1080 (at most four bytes, padded
// with zero bytes), 31 empty samples, one order and one empty pattern of four
// channels.
std::string ModBytes(std::string_view title_field, std::string_view tag = "M.K.");

// A file as OpenMPT saves its own format: the Impulse Tracker header (title
// field of at most 26 bytes) with format version 0x0891, one sample of one byte,
// the OpenMPT version that saved it (0x01300000: 1.30) among the song
// extensions, and the format's own chunk at the end, which the file's last four
// bytes point to.
std::string MptmBytes(std::string_view title_field, std::uint32_t openmpt_version = 0x01300000);

}  // namespace vellicor::fixtures
