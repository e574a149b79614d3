#pragma once
// The drawing operations under their Windows names, done on our own pixel
// buffers. They give the effects the program relies on and no more:
// - contexts: the screen (GetDC of the null window, which has no pixels), a
//   registered window's client area, and memory contexts that draw into the
//   bitmap selected into them (a fresh one holds an empty stock bitmap, the
//   black one-pixel stock pen and the stock font);
// - bitmaps: DIB sections of 32 bits per pixel only, zero-filled;
// - pens: PS_SOLID only; a width of w pixels covers w rows (or columns) across
//   the line, centred on it, with flat ends;
// - fonts: resolved through fontconfig, drawn with FreeType anti-aliasing on
//   an opaque cell of the background colour.
// Creation and release calls check their handles and fail on foreign or
// released ones; the drawing calls trust the context they are given, so that
// a pixel costs a few instructions.

#include "platform/gdi/types.h"

namespace gdi {

// Contexts.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Lets the drawing this thread's contexts still hold reach their pixels, before the pixel
// memory of a section is read or written directly.
BOOL GdiFlush();

// Objects. SelectObject returns the object it replaced, or null when the
// object cannot go into that context (a bitmap into a context that is not a
// memory context, or one already selected elsewhere). DeleteObject fails on
// an object that is selected into a context; stock objects are never deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD charset, DWORD out_precision,
                  DWORD clip_precision, DWORD quality, DWORD pitch_and_family, LPCWSTR face_name);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// Lines and pixels. LineTo draws from the current point up to, not
// including, the end point, which becomes the current point.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// Copies, SRCCOPY only. Parts of the source rectangle outside the source
// picture leave the target unchanged; source and target may be the same
// picture. StretchBlt picks the nearest source pixel and rejects
// non-positive extents (no mirroring).
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop);

// Text: the top-left corner of the text's cell lies at (x, y).
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);

// Contexts and objects created and not yet released, stock objects aside.
int live_object_count();

}  // namespace gdi
