#pragma once
// Conversions between the UTF-8 bytes the program holds its texts in and the
// UTF-16 units of the wide window operations, under their Windows names.
// Only code page 65001 (CP_UTF8) is provided.
//
// As on the platform: a count of -1 means a NUL-terminated input whose NUL is
// converted too; an output count of 0 asks only for the length the output
// needs; the result is the number of units (or bytes) that are or would be
// written, and 0 for an error (an empty or bad input, a bad code page, flag
// or argument, or an output too short, of which nothing is then promised).
// Without the error flag, each maximal ill-formed subsequence of UTF-8 and
// each lone surrogate of UTF-16 becomes U+FFFD; with it, they are errors.

namespace code_pages {

inline constexpr unsigned CP_UTF8 = 65001;
inline constexpr unsigned MB_ERR_INVALID_CHARS = 0x08;
inline constexpr unsigned WC_ERR_INVALID_CHARS = 0x80;

int MultiByteToWideChar(unsigned code_page, unsigned flags, const char* bytes, int count,
                        char16_t* out, int out_count);

// default_char and used_default must be null for UTF-8, which can encode
// every character.
int WideCharToMultiByte(unsigned code_page, unsigned flags, const char16_t* units, int count,
                        char* out, int out_count, const char* default_char, bool* used_default);

}  // namespace code_pages
