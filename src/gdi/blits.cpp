// Block and stretched copies through contexts.

#include "gdi/block_copy.h"
#include "gdi/device_context.h"
#include "gdi/gdi.h"

namespace gdi {

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD rop) {
  if (!dc || !source || rop != SRCCOPY) {
    return FALSE;
  }
  // Column lines and pixels held back in either context must reach its pixel memory first: the
  // source's would be missing from the copy, and the destination's would later be painted over it.
  settle(dc);
  settle(source);
  copy_block(dc->view, x, y, source->view,
             {source_x, source_y, std::int64_t{source_x} + width, std::int64_t{source_y} + height});
  return TRUE;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop) {
  // Empty or negative sizes fail here, whereas BitBlt hands them on to copy_block.
  if (!dc || !source || rop != SRCCOPY || width <= 0 || height <= 0 || source_width <= 0 ||
      source_height <= 0) {
    return FALSE;
  }
  settle(dc);
  settle(source);
  // Edges are summed in 64 bits, since x + width can exceed an int.
  stretch_block(dc->view, {x, y, std::int64_t{x} + width, std::int64_t{y} + height}, source->view,
                {source_x, source_y, std::int64_t{source_x} + source_width,
                 std::int64_t{source_y} + source_height});
  return TRUE;
}

}  // namespace gdi
