#pragma once
// The drawing types under their Windows names: our own declarations of what
// the program passes to and gets from the drawing operations. Handles point at
// objects of this library; a null handle means failure.

#include <cstdint>

namespace gdi {

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using WCHAR = char16_t;
using LPCWSTR = const WCHAR*;
using HANDLE = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// 0x00BBGGRR: red in the lowest byte.
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct POINT {
  LONG x;
  LONG y;
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: rows stored bottom-up; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int PS_SOLID = 0;

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr DWORD ANSI_CHARSET = 0;
inline constexpr DWORD DEFAULT_CHARSET = 1;
inline constexpr DWORD RUSSIAN_CHARSET = 204;
inline constexpr DWORD DEFAULT_PITCH = 0;
inline constexpr DWORD FIXED_PITCH = 1;
inline constexpr DWORD VARIABLE_PITCH = 2;

// Every object a handle can name. The concrete kinds live inside the library;
// these bases only let a bitmap, pen or font handle pass where any object is
// wanted, as SelectObject and DeleteObject take them.
enum class object_kind { bitmap, pen, font };

class gdi_object {
 public:
  gdi_object(const gdi_object&) = delete;
  gdi_object& operator=(const gdi_object&) = delete;
  virtual ~gdi_object() = default;

  object_kind kind() const { return kind_; }

 protected:
  explicit gdi_object(object_kind kind) : kind_(kind) {}

 private:
  object_kind kind_;
};

class bitmap_object : public gdi_object {
 protected:
  bitmap_object() : gdi_object(object_kind::bitmap) {}
};

class pen_object : public gdi_object {
 protected:
  pen_object() : gdi_object(object_kind::pen) {}
};

class font_object : public gdi_object {
 protected:
  font_object() : gdi_object(object_kind::font) {}
};

class device_context;

using HGDIOBJ = gdi_object*;
using HBITMAP = bitmap_object*;
using HPEN = pen_object*;
using HFONT = font_object*;
using HDC = device_context*;

// A window as the drawing layer sees it: only the key under which a window
// layer registered its client area (window_client_area.h). Any window
// layer's handle converts to it.
using HWND = void*;

}  // namespace gdi
