#pragma once
// Which installed font file stands in for a requested face. Windows face
// names such as "Lucida Console" are rarely installed here, so the family is
// only one wish among the spacing and the script the text needs.

#include <array>
#include <optional>
#include <string>

namespace gdi {

struct font_request {
  std::string family;  // UTF-8; empty for the default family
  int weight = 400;    // 100 (thin) to 900 (black)
  bool italic = false;
  bool monospaced = false;
  bool cyrillic = false;
};

struct font_match {
  std::string file;
  int index = 0;  // face within the file
  std::string family;
  // A named family was asked for and another one stands in for it.
  bool substitute = false;
  bool embolden = false;  // the face is lighter than asked for: thicken it
  // A slant the face lacks, as the 2 x 2 matrix xx, xy, yx, yy.
  std::array<double, 4> transform{1, 0, 0, 1};
};

// The best scalable face that has the spacing and the script asked for, or
// failing that the best scalable face at all; none when no scalable font is
// installed.
std::optional<font_match> match_font(const font_request& request);

// Loads the installed fonts' configuration, once, which the first match would
// otherwise do (several milliseconds); false when there is none. Safe to call
// from another thread while this one draws: a match waits for it to finish.
bool load_font_configuration();

}  // namespace gdi
