/*
 * Checks that a picture file gives back the record stored in it, and that a file without a usable
 * record is refused with the right fault and message. Test files are written to a scratch folder:
 * PNGs through save_png, SVGs by wrapping the record's elements in a small document. read_record
 * then reads them, and the result is compared bit for bit or the error caught and compared. The
 * PNG test also opens the file with libpng directly, so the metadata is judged independently of
 * the reader.
 */
#include "picture_files/record_reader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "float_80/bits.h"
#include "picture_files/png_file.h"
#include "picture_files/png_image_data.h"
#include "picture_files/svg_record.h"
#include "plain_png.h"
#include "scratch_folder.h"

namespace {

using picture_files::picture_record;
using picture_files::record_error;
using picture_files::record_fault;

// The scale and the vertical shift have no exact binary form, and the text ends in a character
// outside ASCII, so a loss of precision or of encoding shows. The 3x2 size matches the pictures
// written below.
picture_record shown(f80 ratio) {
  picture_record r{.text = "sin(x) \xD1\x85", .view = {}, .ratio = plotwork::tpixel_ratio(ratio)};
  r.view.buf_size = {3, 2};
  r.view.scale = 0.1L;
  r.view.shiftx = -1.25L;
  r.view.shifty = 1e-30L;
  return r;
}

// The numbers are compared by their bits, since == would take 0 and -0 for equal.
void expect_same(const picture_record& read, const picture_record& written) {
  EXPECT_EQ(read.text, written.text);
  EXPECT_EQ(read.view.buf_size.x, written.view.buf_size.x);
  EXPECT_EQ(read.view.buf_size.y, written.view.buf_size.y);
  EXPECT_TRUE(float_80::same_bits(read.view.scale, written.view.scale));
  EXPECT_TRUE(float_80::same_bits(read.view.shiftx, written.view.shiftx));
  EXPECT_TRUE(float_80::same_bits(read.view.shifty, written.view.shifty));
  EXPECT_TRUE(float_80::same_bits(read.ratio.value(), written.ratio.value()));
}

// What libpng finds beside the image of a PNG.
struct png_extras {
  bool srgb = false;
  int intent = -1;
  png_uint_32 x_per_unit = 0;
  png_uint_32 y_per_unit = 0;
  int unit = -1;
  std::vector<std::pair<std::string, std::string>> texts;  // keyword and text
  std::vector<int> compressions;
};

using text_chunk = std::pair<std::string, std::string>;

// A file that cannot be opened gives the default values, such as intent -1 and no texts, which
// then fail the caller's expectations.
png_extras read_png_extras(const std::string& path) {
  png_extras extras;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return extras;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handlers given, libpng reports an error by jumping back here with a nonzero
  // value. Reading is then skipped, and control goes on to the clean-up below, which both paths
  // share.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    // Reads only the chunks that come before the image data, so a text stored after the pixels
    // would not be found.
    png_read_info(png, info);
    extras.srgb = png_get_sRGB(png, info, &extras.intent) != 0;
    png_get_pHYs(png, info, &extras.x_per_unit, &extras.y_per_unit, &extras.unit);
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
      // libpng puts the length of an international text (iTXt) in itxt_length and that of the
      // other kinds in text_length.
      const std::size_t length = texts[i].compression == PNG_ITXT_COMPRESSION_NONE
                                     ? texts[i].itxt_length
                                     : texts[i].text_length;
      extras.texts.emplace_back(texts[i].key, std::string(texts[i].text, length));
      extras.compressions.push_back(texts[i].compression);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return extras;
}

class record_reader : public scratch_folder_test {
 protected:
  // A 3x2 PNG as corvale writes it, with the record of `r`.
  std::string our_png(const picture_record& r) {
    const std::vector<std::uint32_t> pixels = {1, 2, 3, 4, 5, 6};
    const std::string file = path("ours.png");
    picture_files::save_png(file, 3, 2, picture_files::compress_image_data(3, 2, pixels.data()), r);
    return file;
  }

  // The elements come first inside the root, ahead of the drawing. They are not escaped or
  // checked, so a test can pass broken markup.
  static std::string svg_with(const std::string& elements) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3px\" height=\"2px\">" +
           elements + "\n<rect width=\"3\" height=\"2\"/>\n</svg>\n";
  }

  // Both the kind of fault and the exact message must match. An exception of another type is not
  // caught here and fails the test by itself.
  void expect_fault(const std::string& file, record_fault fault, const std::string& message) {
    try {
      picture_files::read_record(file);
      ADD_FAILURE() << file << " gave a record";
    } catch (const record_error& e) {
      EXPECT_EQ(e.fault(), fault) << e.what();
      // The expected side is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(e.what(), message);
    }
  }
};

TEST_F(record_reader, APngGivesBackItsRecordAndSaysItIsSrgbAt96DpiPerLogicalPixel) {
  for (const f80 ratio : {1.0L, 2.0L, 1.5L}) {
    const picture_record r = shown(ratio);
    const std::string file = our_png(r);
    expect_same(picture_files::read_record(file), r);

    const png_extras extras = read_png_extras(file);
    EXPECT_TRUE(extras.srgb);
    EXPECT_EQ(extras.intent, PNG_sRGB_INTENT_PERCEPTUAL);
    EXPECT_EQ(extras.unit, PNG_RESOLUTION_METER);
    // PNG stores pixels per metre as a whole number, and 0.5 is added to round to the nearest.
    // Ratio 1 gives 96 / 0.0254 = 3779.53, so 3780; ratio 2 gives 7559 and ratio 1.5 gives 5669.
    const auto per_metre = static_cast<png_uint_32>(ratio * 96 / 0.0254L + 0.5L);
    EXPECT_EQ(extras.x_per_unit, per_metre) << "ratio " << static_cast<double>(ratio);
    EXPECT_EQ(extras.y_per_unit, per_metre);
    ASSERT_EQ(extras.texts.size(), 2u);
    EXPECT_EQ(extras.texts[0], text_chunk("Title", r.text));
    EXPECT_EQ(extras.compressions[0], PNG_ITXT_COMPRESSION_NONE);
    // The record goes in a plain tEXt chunk, which keeps it readable as it stands in the file's
    // bytes; the title needs iTXt because it is UTF-8.
    EXPECT_EQ(extras.texts[1], text_chunk("Corvale", picture_files::record_text(r)));
    EXPECT_EQ(extras.compressions[1], PNG_TEXT_COMPRESSION_NONE);
  }
}

TEST_F(record_reader, AnSvgGivesBackItsRecordAfterAByteOrderMarkAndBlanks) {
  const picture_record r = shown(2);
  write_file(path("a.svg"), svg_with(picture_files::svg_record_elements(r)));
  expect_same(picture_files::read_record(path("a.svg")), r);
  write_file(path("b.svg"), "\xEF\xBB\xBF\n  " + svg_with(picture_files::svg_record_elements(r)));
  expect_same(picture_files::read_record(path("b.svg")), r);
}

TEST_F(record_reader, AFileWithoutARecordSaysWhy) {
  expect_fault(path("missing.png"), record_fault::unreadable,
               "cannot read " + path("missing.png") + ": No such file or directory");
  // A folder exists but cannot be read as a file, so the system's reason differs from that of a
  // missing one.
  expect_fault(folder.string(), record_fault::unreadable,
               "cannot read " + folder.string() + ": Is a directory");

  // The contents decide, not the extension: text named .png and XML without an svg root are
  // refused, as is a file with only the first four of the eight signature bytes.
  const auto not_a_picture = [this](const std::string& name, const std::string& contents) {
    write_file(path(name), contents);
    expect_fault(path(name), record_fault::not_a_picture,
                 path(name) + " is not a PNG or SVG picture");
  };
  not_a_picture("empty.png", "");
  not_a_picture("text.png", "corvale-record=1\n");
  not_a_picture("xml.svg", "<?xml version=\"1.0\"?>\n<html></html>\n");
  not_a_picture("short.png", "\x89PNG");

  ASSERT_TRUE(write_plain_png(path("plain.png"), 2, 1));
  expect_fault(path("plain.png"), record_fault::no_record,
               path("plain.png") + " has no Corvale record");

  write_file(path("plain.svg"), svg_with(""));
  expect_fault(path("plain.svg"), record_fault::no_record,
               path("plain.svg") + " has no Corvale record");
}

TEST_F(record_reader, ADamagedRecordIsNoRecord) {
  // One byte of the record changed: its chunk's CRC no longer holds.
  std::string png = contents_of(our_png(shown(1)));
  // The record is stored uncompressed, so its key can be searched for in the raw file.
  const std::size_t scale = png.find("scale=");
  ASSERT_NE(scale, std::string::npos);
  // Flips the lowest bit of the first character after "scale=". For 0.1 that is the '3' of 3FFB,
  // which becomes '2', still a valid hex digit, so the value looks well formed and the checksum
  // has to give the change away.
  png[scale + 6] ^= 1;
  write_file(path("changed.png"), png);
  expect_fault(path("changed.png"), record_fault::damaged_record,
               path("changed.png") + " has a damaged Corvale record");

  // Cut inside the record's chunk.
  write_file(path("cut.png"), png.substr(0, scale));
  expect_fault(path("cut.png"), record_fault::no_record,
               path("cut.png") + " has no Corvale record");

  std::string elements = picture_files::svg_record_elements(shown(1));
  // XML itself defines no entity nbsp, so the record's text cannot be resolved, although
  // everything around it is intact.
  elements.insert(elements.find("text="), "&nbsp;");
  write_file(path("entity.svg"), svg_with(elements));
  expect_fault(path("entity.svg"), record_fault::damaged_record,
               path("entity.svg") + " has a damaged Corvale record");

  std::string unclosed = picture_files::svg_record_elements(shown(1));
  // Drops the closing tag and whatever follows it, so the rest of the document ends up inside an
  // element that is never closed.
  unclosed.resize(unclosed.find("</metadata>"));
  write_file(path("unclosed.svg"), svg_with(unclosed));
  expect_fault(path("unclosed.svg"), record_fault::damaged_record,
               path("unclosed.svg") + " has a damaged Corvale record");
}

}  // namespace
