#pragma once
// What a font was created with, read back from its handle, as a window
// layer needs it to show controls in the same font.

#include "platform/gdi/types.h"

namespace gdi {

inline constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];  // NUL-terminated, cut to fit
};

// Fills a LOGFONTW from a live font and returns its size; 0 for any other
// object or a buffer too small.
int GetObjectW(HGDIOBJ object, int size, void* out);

}  // namespace gdi
