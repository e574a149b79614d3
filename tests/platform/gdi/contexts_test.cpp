/*
 * Checks how drawing contexts, bitmaps, pens and fonts are created, selected and released, mostly
 * by comparing return values and the library's count of live objects. Handles are plain values
 * that the tests release by hand, so the order matters: an object has to leave its context before
 * it can be deleted. Pixel results are read straight from section memory, through the canvas
 * helper or the pointer handed out at creation. The last part lends a window's own pixel array to
 * a context and follows when the loan begins and ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/window_client_area.h"

namespace {

using gdi_test::canvas;

// A positive height describes a bottom-up picture and a negative one a top-down picture. Sizes and
// bit counts go in unchecked, so that the refusal tests can build bad headers with it too.
gdi::BITMAPINFO header_of(int width, int height, int bits = 32) {
  gdi::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<gdi::WORD>(bits);
  info.bmiHeader.biCompression = gdi::BI_RGB;
  return info;
}

// The caller owns the font and has to delete it, or the live object counts no longer match.
gdi::HFONT any_font() {
  return gdi::CreateFontW(-11, 0, 0, 0, 0, 0, 0, 0, gdi::RUSSIAN_CHARSET, 0, 0, 0, 0,
                          u"Lucida Console");
}

// What the off-screen picture does on every resize: release the old context
// and section, create new ones, select the section.
struct picture {
  gdi::HDC dc = nullptr;
  gdi::HBITMAP handle = nullptr;

  void set_size(int width, int height) {
    // On the first call there is nothing to release. Later the context goes first, because
    // DeleteObject refuses a bitmap that is still selected.
    if (handle) {
      gdi::DeleteDC(dc);
      gdi::DeleteObject(handle);
    }
    const gdi::BITMAPINFO info = header_of(width, height);
    // The screen context serves only as the pattern for the memory context. It is given back
    // below, so a resize leaves two live objects and not three.
    gdi::HDC screen = gdi::GetDC(nullptr);
    dc = gdi::CreateCompatibleDC(screen);
    void* bits = nullptr;
    handle = gdi::CreateDIBSection(dc, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    gdi::SelectObject(dc, handle);
    gdi::ReleaseDC(nullptr, screen);
  }
  ~picture() {
    if (handle) {
      gdi::DeleteDC(dc);
      gdi::DeleteObject(handle);
    }
  }
};

TEST(live_objects, do_not_grow_across_resizes) {
  // Counts are compared with this starting value, not with zero, so objects that already exist do
  // not matter.
  const int start = gdi::live_object_count();
  {
    picture p;
    p.set_size(30, 20);
    const int with_picture = gdi::live_object_count();
    // The two are the memory context and its section.
    EXPECT_EQ(with_picture, start + 2);
    // Runs through widths 1, 8, 15, 22, 29 and 36, each with twice the height.
    for (int size = 1; size < 40; size += 7) {
      p.set_size(size, 2 * size);
      EXPECT_EQ(gdi::live_object_count(), with_picture);
    }
  }
  // The inner block has ended, so the destructor has already released the last pair.
  EXPECT_EQ(gdi::live_object_count(), start);
}

TEST(live_objects, return_to_their_start_after_every_kind_is_released) {
  const int start = gdi::live_object_count();
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  const gdi::BITMAPINFO info = header_of(4, 4);
  // A null address for the bits is accepted: the section is created without handing out its
  // memory.
  gdi::HBITMAP bitmap = gdi::CreateDIBSection(dc, &info, gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 3, 0);
  gdi::HFONT font = any_font();
  gdi::HDC screen = gdi::GetDC(nullptr);
  EXPECT_EQ(gdi::live_object_count(), start + 5);
  EXPECT_EQ(gdi::ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(gdi::DeleteObject(font), gdi::TRUE);
  EXPECT_EQ(gdi::DeleteObject(pen), gdi::TRUE);
  // The bitmap was never selected into the context, so it can be deleted before it.
  EXPECT_EQ(gdi::DeleteObject(bitmap), gdi::TRUE);
  EXPECT_EQ(gdi::DeleteDC(dc), gdi::TRUE);
  EXPECT_EQ(gdi::live_object_count(), start);
}

TEST(releases, fail_on_handles_already_released) {
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
  gdi::HDC screen = gdi::GetDC(nullptr);
  ASSERT_EQ(gdi::DeleteObject(pen), gdi::TRUE);
  ASSERT_EQ(gdi::DeleteDC(dc), gdi::TRUE);
  ASSERT_EQ(gdi::ReleaseDC(nullptr, screen), 1);
  // Nothing is created between the releases and the second attempts, so no new object can take
  // over an old handle value and make a repeated release succeed.
  const int count = gdi::live_object_count();
  EXPECT_EQ(gdi::DeleteObject(pen), gdi::FALSE);
  EXPECT_EQ(gdi::DeleteDC(dc), gdi::FALSE);
  EXPECT_EQ(gdi::ReleaseDC(nullptr, screen), 0);
  EXPECT_EQ(gdi::DeleteObject(nullptr), gdi::FALSE);
  EXPECT_EQ(gdi::live_object_count(), count);
}

TEST(releases, match_the_way_the_context_was_obtained) {
  gdi::HDC screen = gdi::GetDC(nullptr);
  gdi::HDC memory = gdi::CreateCompatibleDC(screen);
  EXPECT_EQ(gdi::DeleteDC(screen), gdi::FALSE);
  EXPECT_EQ(gdi::ReleaseDC(nullptr, memory), 0);
  // Success here also shows that the refused DeleteDC left the screen context alive.
  EXPECT_EQ(gdi::ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(gdi::DeleteDC(memory), gdi::TRUE);
}

TEST(select_object, returns_the_object_it_replaces) {
  canvas picture(2, 2);
  gdi::HPEN first = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
  gdi::HPEN second = gdi::CreatePen(gdi::PS_SOLID, 3, 0);
  gdi::HGDIOBJ stock_pen = gdi::SelectObject(picture.dc, first);
  ASSERT_NE(stock_pen, nullptr);
  EXPECT_NE(stock_pen, first);
  EXPECT_EQ(gdi::SelectObject(picture.dc, second), first);
  // Putting the stock pen back frees the second pen for deletion at the end.
  EXPECT_EQ(gdi::SelectObject(picture.dc, stock_pen), second);

  gdi::HFONT font = any_font();
  gdi::HGDIOBJ stock_font = gdi::SelectObject(picture.dc, font);
  ASSERT_NE(stock_font, nullptr);
  // The font call hands back a font although a pen and a bitmap are selected too: each kind is
  // replaced separately.
  EXPECT_EQ(stock_font->kind(), gdi::object_kind::font);
  EXPECT_EQ(gdi::SelectObject(picture.dc, stock_font), font);

  const gdi::BITMAPINFO info = header_of(3, 3);
  gdi::HBITMAP other =
      gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, nullptr, nullptr, 0);
  EXPECT_EQ(gdi::SelectObject(picture.dc, other), picture.bitmap);
  EXPECT_EQ(gdi::SelectObject(picture.dc, picture.bitmap), other);

  // The casts give the list one common element type. Each deletion succeeds only because the
  // object was swapped out again above.
  for (gdi::HGDIOBJ object : {static_cast<gdi::HGDIOBJ>(first), static_cast<gdi::HGDIOBJ>(second),
                              static_cast<gdi::HGDIOBJ>(font), static_cast<gdi::HGDIOBJ>(other)}) {
    EXPECT_EQ(gdi::DeleteObject(object), gdi::TRUE);
  }
}

TEST(select_object, draws_into_the_selected_bitmap) {
  canvas picture(2, 2);
  const gdi::BITMAPINFO info = header_of(3, 3);
  void* memory = nullptr;
  gdi::HBITMAP other =
      gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &memory, nullptr, 0);
  gdi::HGDIOBJ previous = gdi::SelectObject(picture.dc, other);
  gdi::SetPixel(picture.dc, 2, 2, gdi::RGB(1, 2, 3));
  // The section is bottom-up, so the lowest row comes first in memory: (3 - 1 - 2) * 3 + 2 = 2.
  // The word holds red in its high colour byte, unlike a COLORREF, which holds red in the lowest.
  EXPECT_EQ(static_cast<std::uint32_t*>(memory)[2], 0x00010203u);
  // The canvas's own bitmap is no longer the target, so its four pixels keep their initial zero.
  EXPECT_EQ(picture.where(0).size(), 4u);
  gdi::SelectObject(picture.dc, previous);
  gdi::DeleteObject(other);
}

TEST(select_object, keeps_a_bitmap_in_one_memory_context) {
  canvas picture(2, 2);
  gdi::HDC other = gdi::CreateCompatibleDC(nullptr);
  EXPECT_EQ(gdi::SelectObject(other, picture.bitmap), nullptr);
  gdi::HDC screen = gdi::GetDC(nullptr);
  EXPECT_EQ(gdi::SelectObject(screen, picture.bitmap), nullptr);
  gdi::ReleaseDC(nullptr, screen);
  // Once released by its context, the bitmap may move.
  gdi::DeleteDC(picture.dc);
  // The canvas deletes whatever context it holds, so it takes over the new one in place of the one
  // just deleted.
  picture.dc = other;
  EXPECT_NE(gdi::SelectObject(other, picture.bitmap), nullptr);
  gdi::SetPixel(other, 0, 0, gdi::RGB(9, 9, 9));
  // Read through the canvas's original memory pointer, which stays valid as the bitmap changes
  // contexts.
  EXPECT_EQ(picture.at(0, 0), 0x00090909u);
}

TEST(delete_object, refuses_an_object_while_it_is_selected) {
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
  gdi::SelectObject(dc, pen);
  EXPECT_EQ(gdi::DeleteObject(pen), gdi::FALSE);
  gdi::DeleteDC(dc);
  // Deleting the context ended the selection, and the earlier refusal left the pen intact.
  EXPECT_EQ(gdi::DeleteObject(pen), gdi::TRUE);
}

TEST(dib_section, is_zero_filled_and_hands_out_its_memory) {
  const int start = gdi::live_object_count();
  const gdi::BITMAPINFO info = header_of(5, -3);
  void* memory = nullptr;
  gdi::HBITMAP bitmap =
      gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &memory, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_NE(memory, nullptr);
  const auto* words = static_cast<const std::uint32_t*>(memory);
  // 5 x 3 pixels of 32 bits make 15 words, with no padding between rows.
  EXPECT_EQ(std::vector<std::uint32_t>(words, words + 15), std::vector<std::uint32_t>(15, 0));
  gdi::DeleteObject(bitmap);
  EXPECT_EQ(gdi::live_object_count(), start);
}

struct bad_header {
  const char* what;
  gdi::BITMAPINFO info;
};

// Works on its own copy of the header. The lambdas passed in capture nothing, so they convert to
// the plain function pointer.
gdi::BITMAPINFO changed(gdi::BITMAPINFO info, void (*change)(gdi::BITMAPINFOHEADER&)) {
  change(info.bmiHeader);
  return info;
}

TEST(dib_section, refuses_what_it_does_not_support) {
  const int start = gdi::live_object_count();
  // Each entry departs from a valid 4 x 4 header in the way its text names. The too large one has
  // 2^32 pixels, a count that wraps to 0 in 32 bits.
  const std::vector<bad_header> cases{
      {"24 bits", header_of(4, 4, 24)},
      {"1 bit", header_of(4, 4, 1)},
      {"zero width", header_of(0, 4)},
      {"negative width", header_of(-4, 4)},
      {"zero height", header_of(4, 0)},
      {"too large", header_of(65536, 65536)},
      {"two planes", changed(header_of(4, 4), [](gdi::BITMAPINFOHEADER& h) { h.biPlanes = 2; })},
      {"bit fields",
       changed(header_of(4, 4), [](gdi::BITMAPINFOHEADER& h) { h.biCompression = 3; })},
      {"short header", changed(header_of(4, 4), [](gdi::BITMAPINFOHEADER& h) { h.biSize = 12; })},
  };
  int sentinel = 0;
  for (const bad_header& c : cases) {
    // Starts non-null, so that the null check below proves the failed call cleared it.
    void* memory = &sentinel;
    EXPECT_EQ(gdi::CreateDIBSection(nullptr, &c.info, gdi::DIB_RGB_COLORS, &memory, nullptr, 0),
              nullptr)
        << c.what;
    EXPECT_EQ(memory, nullptr) << c.what;
  }
  void* memory = nullptr;
  const gdi::BITMAPINFO good = header_of(4, 4);
  // The header is good here, so the refusal comes from the usage argument alone.
  EXPECT_EQ(gdi::CreateDIBSection(nullptr, &good, 1, &memory, nullptr, 0), nullptr);
  EXPECT_EQ(gdi::CreateDIBSection(nullptr, nullptr, gdi::DIB_RGB_COLORS, &memory, nullptr, 0),
            nullptr);
  EXPECT_EQ(gdi::live_object_count(), start);
}

// A window's pixels, lent to the contexts of GetDC until ReleaseDC.
class test_window : public gdi::window_client_area {
 public:
  test_window() : pixels(4 * 3, 0) {}
  gdi::pixel_view begin_drawing() override {
    ++begun;
    // Width 4, height 3 and a row step of 4 words, with the top row first.
    return {pixels.data(), 4, 3, 4};
  }
  void end_drawing() override { ++ended; }
  // Copies at once, as a window that never borrows.
  void show_lent(const gdi::lent_pixels& lent) override {
    // begin_drawing is called only for its view. The decrement after it takes that call out of the
    // count, so begun keeps counting contexts alone.
    lent.copy_into(begin_drawing(), {0, 0}, lent.shown());
    --begun;
  }
  // Nothing lent is kept after show_lent returns, so later changes to the lender need no action.
  void lent_changing(const void*) override {}
  void lent_going(const void*) override {}

  std::vector<std::uint32_t> pixels;
  int begun = 0;
  int ended = 0;
};

TEST(window_contexts, draw_into_the_window_between_get_and_release) {
  test_window window;
  // Only the address matters, as the window's handle; the value is not read.
  int key = 0;
  EXPECT_EQ(gdi::GetDC(&key), nullptr);
  gdi::register_window(&key, window);
  canvas source(2, 2);
  source.fill_distinct();

  gdi::HDC dc = gdi::GetDC(&key);
  ASSERT_NE(dc, nullptr);
  // The loan starts with GetDC itself, before anything is drawn.
  EXPECT_EQ(window.begun, 1);
  gdi::BitBlt(dc, 2, 1, 2, 2, source.dc, 0, 0, gdi::SRCCOPY);
  EXPECT_EQ(gdi::DeleteDC(dc), gdi::FALSE);
  // A release naming the wrong window fails and must not end the loan, which the count below
  // confirms.
  EXPECT_EQ(gdi::ReleaseDC(nullptr, dc), 0);
  EXPECT_EQ(window.ended, 0);
  EXPECT_EQ(gdi::ReleaseDC(&key, dc), 1);
  EXPECT_EQ(window.ended, 1);
  // The 2 x 2 block at (2, 1) lands in words 6, 7, 10 and 11 of the 4-word rows.
  EXPECT_EQ(window.pixels,
            (std::vector<std::uint32_t>{0, 0, 0, 0,  //
                                        0, 0, canvas::distinct(0, 0), canvas::distinct(1, 0), 0, 0,
                                        canvas::distinct(0, 1), canvas::distinct(1, 1)}));

  gdi::unregister_window(&key);
  EXPECT_EQ(gdi::GetDC(&key), nullptr);
}

}  // namespace
