/*
 * Turns the C interface of libopenmpt into plain values: result codes become verdicts, and the
 * library's strings and module handle are released before a function returns. Logging and error
 * callbacks are silenced, so a refusal shows only in the verdict or in a null module.
 */
#include "rename/titles/module_player.h"

#include <libopenmpt/libopenmpt.h>

#include <memory>
#include <string_view>

namespace vellicor {

namespace {

// The library reports what it refuses on the standard error stream unless told otherwise;
// a refused file is an answer here, not a fault.
constexpr openmpt_log_func kSilent = openmpt_log_func_silent;

// Takes over a string that the library allocated: it is copied, then freed by the library's own
// function, so a pointer may be passed here only once. Null gives an empty string.
std::string Owned(const char* text) {
  if (text == nullptr) return {};
  std::string owned(text);
  openmpt_free_string(text);
  return owned;
}

}  // namespace

HeaderVerdict ProbeModuleHeader(std::span<const std::byte> start,
                                std::optional<std::uint64_t> file_size) {
  // An unknown size needs the call of its own: passing the length of the start instead would claim
  // that the file ends there.
  const int verdict =
      file_size ? openmpt_probe_file_header(OPENMPT_PROBE_FILE_HEADER_FLAGS_DEFAULT, start.data(),
                                            start.size(), *file_size, kSilent, nullptr,
                                            openmpt_error_func_ignore, nullptr, nullptr, nullptr)
                : openmpt_probe_file_header_without_filesize(
                      OPENMPT_PROBE_FILE_HEADER_FLAGS_DEFAULT, start.data(), start.size(), kSilent,
                      nullptr, openmpt_error_func_ignore, nullptr, nullptr, nullptr);
  switch (verdict) {
    case OPENMPT_PROBE_FILE_HEADER_RESULT_SUCCESS: return HeaderVerdict::kModule;
    case OPENMPT_PROBE_FILE_HEADER_RESULT_WANTMOREDATA: return HeaderVerdict::kUndecided;
    // An error inside the probe lands here too and counts as a refusal.
    default: return HeaderVerdict::kNotAModule;
  }
}

std::optional<PlayerTitle> PlayerTitleOf(std::span<const std::byte> file) {
  // Only the header and the song's texts matter for a title: nothing to play, and no song
  // to walk through for its length.
  const openmpt_module_initial_ctl controls[] = {{"load.skip_samples", "1"},
                                                 {"load.skip_patterns", "1"},
                                                 {"load.skip_subsongs_init", "1"},
                                                 {nullptr, nullptr}};
  // The deleter frees the module on every return; for a null module it is not called.
  const std::unique_ptr<openmpt_module, decltype(&openmpt_module_destroy)> module(
      openmpt_module_create_from_memory2(file.data(), file.size(), kSilent, nullptr,
                                         openmpt_error_func_ignore, nullptr, nullptr, nullptr,
                                         controls),
      openmpt_module_destroy);
  if (!module) return std::nullopt;
  return PlayerTitle{Owned(openmpt_module_get_metadata(module.get(), "title")),
                     Owned(openmpt_module_get_metadata(module.get(), "type"))};
}

const std::vector<std::string>& PlayerExtensions() {
  static const std::vector<std::string> extensions = [] {
    std::vector<std::string> list;
    // Kept in a variable because the view below points into it.
    const std::string joined = Owned(openmpt_get_supported_extensions());
    std::string_view rest = joined;
    while (!rest.empty()) {
      // The last piece has no semicolon after it, so both minimums stop at the end of the text.
      // "mod;;xm" gives "mod", skips the empty piece, then gives "xm".
      const std::size_t end = std::min(rest.find(';'), rest.size());
      if (end > 0) list.emplace_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return list;
  }();
  return extensions;
}

}  // namespace vellicor
