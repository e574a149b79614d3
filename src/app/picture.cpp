/*
 * Draws a text in a view on a fresh plot_state and encodes the result as PNG or SVG. For a PNG,
 * draw_png fills a bitmap and compresses it before anything is written; for an SVG, draw_svg makes
 * the document itself the canvas, with the output stream already open. write_picture and
 * save_picture choose between the two, and render_picture runs write_picture on a memory stream.
 * Parse and pass errors come back in the drawing_report beside a finished picture, while a failed
 * write or allocation is raised.
 */
#include "app/picture.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "picture_files/picture_error.h"
#include "picture_files/png_file.h"
#include "picture_files/png_image_data.h"
#include "picture_files/svg_document.h"
#include "platform/gdi/gdi.h"
#include "runtime/replaced_file.h"

namespace plotwork_test_main {

namespace {

using picture_files::picture_format;

struct png_picture {
  int width = 0;
  int height = 0;
  picture_files::png_image_data data;
  drawing_report report;
};

picture_files::picture_record record_of(const picture_request& request) {
  return {.text = request.text, .view = request.view, .ratio = request.ratio};
}

// The picture is drawn into a bitmap as the window keeps it, then deflated.
png_picture draw_png(const picture_request& request) {
  plot_state s;
  s.dp = request.view;
  s.make_picture(request.view.buf_size.x, request.view.buf_size.y, request.ratio);
  // Checked before the pass, which draws into this memory; the sizes in the message are device
  // pixels.
  if (s.buf.mem == nullptr) {
    throw picture_files::picture_error("out of memory for a " + std::to_string(s.buf.sizex) + "x" +
                                       std::to_string(s.buf.sizey) + " picture");
  }
  png_picture png;
  std::string table;
  png.report = draw_text(s, request.text, table, request.process_messages);
  // GDI may batch drawing calls, so the pixels are complete in s.buf.mem only after this flush.
  gdi::GdiFlush();
  png.width = s.buf.sizex;
  png.height = s.buf.sizey;
  png.data = picture_files::compress_image_data(png.width, png.height,
                                                static_cast<const std::uint32_t*>(s.buf.mem));
  return png;
}

// The pass draws into the document instead of a picture; the document goes
// to out when it is finished.
drawing_report draw_svg(std::FILE* out, const std::string& name, const picture_request& request) {
  plot_state s;
  s.dp = request.view;
  s.ratio = request.ratio;
  const std::unique_ptr<picture_files::svg_document> svg =
      picture_files::open_svg_document(out, s.ratio.device_edge(s.dp.buf_size.x),
                                       s.ratio.device_edge(s.dp.buf_size.y), record_of(request));
  s.canvas = svg.get();
  std::string table;
  const drawing_report report = draw_text(s, request.text, table, request.process_messages);
  // Flushing here brings errors of buffered writes to light before save_picture commits the file,
  // and ferror also catches an earlier write that failed.
  if (!svg->finish() || std::fflush(out) != 0 || std::ferror(out)) {
    throw picture_files::picture_error("cannot write " + name);
  }
  return report;
}

// A stream into memory (open_memstream), freed with it.
class memory_file {
 public:
  memory_file() : stream_(open_memstream(&bytes_, &size_)) {
    if (stream_ == nullptr) {
      throw std::bad_alloc();
    }
  }
  // The stream holds the addresses of this object's bytes_ and size_, and a copy would close and
  // free the same things twice.
  memory_file(const memory_file&) = delete;
  memory_file& operator=(const memory_file&) = delete;
  ~memory_file() {
    // Closing comes first because the stream may still write to the buffer or move it; bytes_ is
    // final only afterwards.
    std::fclose(stream_);
    std::free(bytes_);
  }

  std::FILE* stream() const { return stream_; }
  // What was written and flushed so far.
  std::string contents() const { return std::string(bytes_, size_); }

 private:
  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  // Declared last so that the initialisers of bytes_ and size_ run before open_memstream is given
  // their addresses.
  std::FILE* stream_;
};

}  // namespace

drawing_report write_picture(std::FILE* out, const std::string& name,
                             const picture_request& request) {
  if (request.format == picture_format::svg) {
    return draw_svg(out, name, request);
  }
  const png_picture png = draw_png(request);
  picture_files::write_png(out, name, png.width, png.height, png.data, record_of(request));
  return png.report;
}

// A PNG's file is opened once the picture is drawn; an SVG's before, as the
// document is made for its stream.
drawing_report save_picture(const std::string& path, const picture_request& request) {
  if (request.format == picture_format::svg) {
    runtime::replaced_file file(path);
    const drawing_report report = draw_svg(file.stream(), path, request);
    file.commit();
    return report;
  }
  const png_picture png = draw_png(request);
  picture_files::save_png(path, png.width, png.height, png.data, record_of(request));
  return png.report;
}

std::string render_picture(const picture_request& request, drawing_report& report) {
  memory_file memory;
  report = write_picture(memory.stream(), "the picture in memory", request);
  // write_picture has flushed the stream, which is what brings bytes_ and size_ up to date.
  return memory.contents();
}

}  // namespace plotwork_test_main
