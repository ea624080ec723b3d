#include "cli/line_text.h"

namespace vellicor::cli {

std::string LineText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    switch (byte) {
      case '\t': text += "\\t"; break;
      case '\n': text += "\\n"; break;
      case '\\': text += "\\\\"; break;
      default: text += byte; break;
    }
  }
  return text;
}

}  // namespace vellicor::cli
