#include "rename/base/system_words.h"

#include <string.h>

namespace vellicor {

std::string SystemWords(SystemError error) {
  char buffer[256];
  // glibc's strerror_r returns its words, in the buffer or a static text of its own.
  return ::strerror_r(error.number, buffer, sizeof buffer);
}

}  // namespace vellicor
