#pragma once
// The one FreeType library instance of the program.

struct FT_LibraryRec_;

namespace gdi {

// Created on first use and never destroyed, so that fonts released during
// static destruction still find it; null when FreeType cannot start.
FT_LibraryRec_* freetype_library();

}  // namespace gdi
