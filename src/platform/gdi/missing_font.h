#pragma once
// A word to the user when no installed font can stand in for a face: the
// text drawn in it is left out, which would otherwise pass in silence.

#include <string>

namespace gdi {

// Says once per process, on standard error, which face was asked for (UTF-8;
// empty for the default one) and that none was found; later calls are silent.
void report_missing_font(const std::string& family);

}  // namespace gdi
