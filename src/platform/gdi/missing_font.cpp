/*
 * Prints the missing-font message behind a single once_flag shared by all families, so a second,
 * different family goes unreported, and threads that call together wait until the line is out.
 */
#include "platform/gdi/missing_font.h"

#include <errno.h>  // program_invocation_short_name

#include <cstdio>
#include <mutex>

namespace gdi {

void report_missing_font(const std::string& family) {
  static std::once_flag reported;
  std::call_once(reported, [&] {
    const std::string face = family.empty() ? "the default monospaced face" : '"' + family + '"';
    std::fprintf(stderr, "%s: no font found for %s (nor any scalable font); text is left out\n",
                 program_invocation_short_name, face.c_str());
  });
}

}  // namespace gdi
