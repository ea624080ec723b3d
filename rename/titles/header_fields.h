// Little-endian numbers at their offsets from the start of a module's header.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vellicor {

class HeaderFields {
 public:
  explicit HeaderFields(std::span<const std::byte> header) : header_(header) {}

  std::span<const std::byte> Bytes() const { return header_; }
  std::size_t Size() const { return header_.size(); }
  std::uint32_t Byte(std::size_t at) const { return std::to_integer<std::uint32_t>(header_[at]); }
  std::uint32_t Word(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
  std::uint32_t Long(std::size_t at) const { return Word(at) | Word(at + 2) << 16; }
  // The bytes at the offset, or fewer where the header ends first.
  std::string_view Text(std::size_t at, std::size_t length) const {
    if (at >= header_.size()) return {};
    return {reinterpret_cast<const char*>(header_.data() + at),
            std::min(length, header_.size() - at)};
  }

 private:
  std::span<const std::byte> header_;
};

}  // namespace vellicor
