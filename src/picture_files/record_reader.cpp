/*
 * Finds the saved record in a PNG or SVG file and parses it. read_record tells the formats apart
 * by the first bytes, then hands the same open source to a PNG chunk walk or an SVG text search,
 * and both return the record's text for read_record_text. The source is read strictly forward, so
 * each step relies on where the one before it left the file position. Failures leave as
 * record_error with the path in the message.
 */
#include "picture_files/record_reader.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "picture_files/png_file.h"
#include "picture_files/svg_record.h"

namespace picture_files {

namespace {

constexpr std::array<unsigned char, 8> png_signature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using open_file = std::unique_ptr<std::FILE, file_closer>;

// A file read for its record: every failure to read is one of the file.
class record_source {
 public:
  explicit record_source(const std::string& path)
      : path_(path), file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) {
      unreadable();
    }
  }

  // Up to size bytes; fewer only at the end of the file.
  std::string read(std::size_t size) {
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, size, file_.get()));
    // fread returns a short count both at the end of the file and on an error; only ferror tells
    // them apart. A directory, which fopen can open for reading on Linux, ends up here.
    if (std::ferror(file_.get())) {
      unreadable();
    }
    return bytes;
  }

  // Past the next size bytes; false at the end of the file.
  bool skip(std::uint32_t size) {
    return std::fseek(file_.get(), static_cast<long>(size), SEEK_CUR) == 0;
  }

  [[noreturn]] void fail(record_fault fault) const {
    switch (fault) {
      case record_fault::not_a_picture:
        throw record_error(fault, path_ + " is not a PNG or SVG picture");
      case record_fault::no_record:
        throw record_error(fault, path_ + " has no Corvale record");
      default:
        throw record_error(fault, path_ + " has a damaged Corvale record");
    }
  }

 private:
  [[noreturn]] void unreadable() const {
    throw record_error(record_fault::unreadable,
                       "cannot read " + path_ + ": " + std::strerror(errno));
  }

  std::string path_;
  open_file file_;
};

std::uint32_t big_endian(std::string_view four) {
  std::uint32_t value = 0;
  for (const char c : four) {
    // The cast keeps bytes from 0x80 up from being sign-extended over the bits already gathered.
    // The bytes 00 00 01 2C give 300.
    value = value << 8 | static_cast<unsigned char>(c);
  }
  return value;
}

// The text of the record's tEXt chunk, the chunks before it walked over; its
// CRC is checked, as a damaged chunk would give a wrong record.
std::string png_record_text(record_source& source) {
  // The zero byte ends the keyword in a tEXt chunk; matching it too keeps out longer keywords that
  // merely begin the same way.
  const std::string keyword = std::string(png_record_keyword) + '\0';
  for (;;) {
    const std::string header = source.read(8);
    if (header.size() < 8) {
      source.fail(record_fault::no_record);
    }
    const std::uint32_t length = big_endian(std::string_view(header).substr(0, 4));
    const std::string_view type = std::string_view(header).substr(4);
    if (type == "IEND") {
      source.fail(record_fault::no_record);
    }
    // PNG's limit for a chunk length. It also keeps length + 4 below from wrapping round in 32
    // bits.
    if (length > 0x7FFFFFFF) {
      source.fail(record_fault::damaged_record);
    }
    if (type != "tEXt") {
      // The 4 extra bytes are the chunk's CRC: an IHDR of 13 data bytes is passed by skipping 17.
      if (!source.skip(length + 4)) {
        source.fail(record_fault::no_record);
      }
      continue;
    }
    const std::string data = source.read(length);
    const std::string crc = source.read(4);
    if (data.size() < length || crc.size() < 4) {
      source.fail(record_fault::no_record);
    }
    // Another text chunk: its data and CRC are already read, so the source stands at the next
    // header.
    if (!data.starts_with(keyword)) {
      continue;
    }
    // A PNG chunk's CRC covers its type and data but not its length, hence the two steps.
    uLong computed = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    computed = crc32(computed, reinterpret_cast<const Bytef*>(data.data()),
                     static_cast<uInt>(data.size()));
    if (computed != big_endian(crc)) {
      source.fail(record_fault::damaged_record);
    }
    return data.substr(keyword.size());
  }
}

bool starts_like_svg(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) {
    head.remove_prefix(3);
  }
  const std::size_t first = head.find_first_not_of(" \t\r\n");
  // A head of nothing but blanks becomes empty and matches neither start.
  head.remove_prefix(first == std::string_view::npos ? head.size() : first);
  return head.starts_with("<?xml") || head.starts_with("<svg");
}

// The document up to the end of its record, or the whole document when it has none.
std::string svg_head(record_source& source, std::string head) {
  constexpr std::size_t block = std::size_t{64} << 10;
  // The search runs over all the text gathered so far, so an end tag split between two blocks is
  // still found.
  while (head.find(svg_record_end) == std::string::npos) {
    const std::string more = source.read(block);
    if (more.empty()) {
      break;
    }
    head += more;
  }
  return head;
}

std::string svg_record(record_source& source, std::string start) {
  const std::string head = svg_head(source, std::move(start));
  // An XML declaration alone also passes starts_like_svg, so other XML documents are turned away
  // here.
  if (head.find("<svg") == std::string::npos) {
    source.fail(record_fault::not_a_picture);
  }
  const svg_record_found found = find_svg_record(head);
  if (!found.element) {
    source.fail(record_fault::no_record);
  }
  if (!found.text) {
    source.fail(record_fault::damaged_record);
  }
  return *found.text;
}

}  // namespace

picture_record read_record(const std::string& path) {
  record_source source(path);
  constexpr std::size_t svg_start_bytes = 512;  // room for a byte-order mark and blanks
  std::string start = source.read(png_signature.size());
  std::string text;
  if (std::string_view(start) ==
      std::string_view(reinterpret_cast<const char*>(png_signature.data()), png_signature.size())) {
    // Only the signature has been read at this point, which leaves the source at the first chunk
    // header, as the walk needs. The SVG branch instead tops start up to 512 bytes, 504 more after
    // a full 8, and passes them on because they cannot be read again.
    text = png_record_text(source);
  } else if (start += source.read(svg_start_bytes - start.size()); starts_like_svg(start)) {
    text = svg_record(source, std::move(start));
  } else {
    source.fail(record_fault::not_a_picture);
  }
  const std::optional<picture_record> record = read_record_text(text);
  if (!record) {
    source.fail(record_fault::damaged_record);
  }
  return *record;
}

}  // namespace picture_files
