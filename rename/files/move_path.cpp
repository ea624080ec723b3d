/*
 * Takes paths apart at their last slash and makes and recognises the hidden names of temporaries.
 * A random number and a hash of the target name both go through one formatter, so the recogniser
 * accepts either kind by its shape alone and cannot tell them apart.
 */
#include "rename/files/move_path.h"

#include <cstdint>
#include <random>
#include <string_view>

#include "rename/base/hex_digits.h"

namespace vellicor {

MovePathView SplitMovePathView(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {".", path};
  // A slash at index 0 is kept as the folder: "/a" gives "/" and "a", while "x/a" gives "x" and
  // "a".
  return {path.substr(0, slash == 0 ? 1 : slash), path.substr(slash + 1)};
}

MovePath SplitMovePath(const std::string& path) {
  const MovePathView parts = SplitMovePathView(path);
  return {std::string(parts.folder), std::string(parts.name)};
}

bool HoldsControlByte(const std::string& name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Zero is let through here, so callers must look for it themselves.
    if ((byte >= 1 && byte <= 31) || byte == 127) return true;
  }
  return false;
}

namespace {

constexpr std::string_view kTemporaryPrefix = ".vellicor-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

std::string TemporaryName(std::uint64_t bits) {
  std::string name(kTemporaryPrefix);
  // Lowest four bits first: 1 becomes "1" and then fifteen zeros. Sixteen digits use up all 64
  // bits.
  for (std::size_t i = 0; i < kTemporaryDigits; ++i, bits >>= 4)
    name += kLowerHexDigits[bits & 15U];
  return name + std::string(kTemporarySuffix);
}

}  // namespace

std::string TemporaryNameFor(const std::string& target_name) {
  // FNV-1a: fixed for good, since journals of older runs name their targets only.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : target_name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return TemporaryName(hash);
}

std::string HiddenTemporaryName() {
  // A generator of each thread's own: runs started together, each on a thread, draw at once.
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return TemporaryName(generator());
}

bool IsHiddenTemporaryName(const std::string& name) {
  // The exact length, 10 + 16 + 4 bytes, keeps prefix and suffix from overlapping.
  if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size() ||
      !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  const std::string_view digits =
      std::string_view(name).substr(kTemporaryPrefix.size(), kTemporaryDigits);
  return digits.find_first_not_of(kLowerHexDigits) == std::string_view::npos;
}

}  // namespace vellicor
