/*
 * Splits paths into folder and name, finds control bytes in names, and makes random hidden names.
 */
#include "rename/move_path.h"

#include <cstdint>
#include <random>

namespace vellicor {

MovePath SplitMovePath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  // A slash at 0 is kept as the folder: "/a" gives "/" and "a", while "b/c" gives "b" and "c".
  return {path.substr(0, slash == 0 ? 1 : slash), path.substr(slash + 1)};
}

bool HoldsControlByte(const std::string& name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 1 && byte <= 31) || byte == 127) return true;
  }
  return false;
}

std::string HiddenTemporaryName() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t bits = generator();
  std::string name = ".vellicor-";
  // Four bits a digit, so 16 digits use all 64.
  for (int i = 0; i < 16; ++i, bits >>= 4) name += kDigits[bits & 15U];
  return name + ".tmp";
}

}  // namespace vellicor
