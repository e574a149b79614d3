#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/failure.h"
#include "app/cli/output_format.h"
#include "app/cli/text_operand.h"
#include "app/options/arguments.h"
#include "app/options/view_options.h"
#include "app/picture.h"
#include "app/text_drawing.h"
#include "picture_files/picture_error.h"
#include "picture_files/record_reader.h"
#include "platform/gdi/font_match.h"
#include "runtime/address_space.h"
#include "runtime/another_core.h"
#include "runtime/replaced_file.h"

namespace cli {

namespace {

using plotwork_test_main::plot_state;

struct plot_request {
  plotwork::tdrawing_params dp;
  plotwork::tpixel_ratio ratio;
  std::optional<std::string> text;    // always for a table; for a picture unless --from
  std::optional<std::string> out;     // render only
  std::optional<std::string> format;  // render only
  std::optional<std::string> from;    // render only
  std::set<std::string_view> given;   // the options given
};

plot_request read_plot_request(std::span<char* const> args, bool wants_out, const char* usage) {
  plot_request request;
  // A picture needs a pixel each way; a table of no columns is empty.
  const int least = wants_out ? 1 : 0;
  std::vector<command_options::option> options =
      command_options::view_options(request.dp, {least, least});
  options.push_back(command_options::pixel_ratio_option(request.ratio));
  if (wants_out) {
    options.push_back({"--out", [&request](std::string_view value) { request.out = value; }});
    options.push_back({"--format", [&request](std::string_view value) { request.format = value; }});
    options.push_back({"--from", [&request](std::string_view value) { request.from = value; }});
  }
  for (command_options::option& o : options) {
    o.read = [&request, name = o.name, read = std::move(o.read)](std::string_view value) {
      request.given.insert(name);
      read(value);
    };
  }
  const std::optional<std::string_view> text = command_options::read_options(args, options, usage);
  if ((wants_out && !request.out) || (!text && !request.from)) {
    throw command_options::usage_error(usage);
  }
  if (text) {
    request.text = read_text(*text);
  }
  return request;
}

// The text and view of the picture named by --from, where no option or text
// given replaces them; a file without a readable record fails the command.
void take_recorded_view(plot_request& request) {
  picture_files::picture_record record;
  try {
    record = picture_files::read_record(*request.from);
  } catch (const picture_files::record_error& e) {
    throw failure(e.what());
  }
  const auto recorded = [&request](std::string_view option) {
    return !request.given.contains(option);
  };
  if (recorded("--size")) {
    request.dp.buf_size = record.view.buf_size;
  }
  if (recorded("--scale")) {
    request.dp.scale = record.view.scale;
  }
  if (recorded("--center")) {
    request.dp.shiftx = record.view.shiftx;
    request.dp.shifty = record.view.shifty;
  }
  if (recorded("--pixel-ratio")) {
    request.ratio = record.ratio;
  }
  if (!request.text) {
    request.text = std::move(record.text);
  }
  if (!command_options::within_limits(request.dp, request.ratio)) {
    throw failure(*request.from +
                  " records a picture beyond corvale-cli's limits: " +
                  command_options::limits_text());
  }
}

void write_to_stderr(const std::string& message) {
  std::fflush(stdout);
  std::fwrite(message.data(), 1, message.size(), stderr);
}

// Writes what went wrong in the pass to standard error; the exit status it gives.
int report_status(const plotwork_test_main::drawing_report& report) {
  if (report.parse_error) {
    write_to_stderr(*report.parse_error + "\n");
  }
  if (report.pass_error) {
    write_to_stderr(*report.pass_error + "\n");
  }
  return report.parse_error ? status_parse_error : report.pass_error ? status_failure : status_ok;
}

}  // namespace

// Font set-up (reading the font configuration) takes as long as drawing a
// large picture's curves; it runs beside them, on the only other thread and on
// another core, and touches nothing but the configuration. fontconfig crashes
// when its memory runs out while it reads, so under a limit on the address
// space it reads first, before the parse takes its share; when no thread can
// be had, the first text drawn loads it.
std::jthread load_fonts_meanwhile() {
  if (runtime::address_space_is_limited()) {
    gdi::load_font_configuration();
    return {};
  }
  try {
    std::jthread fonts([] { gdi::load_font_configuration(); });
    runtime::keep_off_this_core(fonts);
    return fonts;
  } catch (const std::system_error&) {
    return {};
  }
}

int run_table(std::span<char* const> args) {
  const plot_request request = read_plot_request(
      args, false,
      "usage: corvale-cli table [--size WxH] [--scale S] [--center X,Y] [--pixel-ratio R] TEXT");
  const std::jthread fonts = load_fonts_meanwhile();
  plot_state s;
  s.dp = request.dp;
  s.make_picture(request.dp.buf_size.x, request.dp.buf_size.y, request.ratio);
  std::string table;
  const int status = report_status(plotwork_test_main::draw_text(s, *request.text, table));
  std::fwrite(table.data(), 1, table.size(), stdout);
  return status;
}

int run_render(std::span<char* const> args) {
  plot_request request = read_plot_request(
      args, true,
      "usage: corvale-cli render [--size WxH] [--scale S] [--center X,Y] [--pixel-ratio R] "
      "--out FILE.png|FILE.svg|- [--format png|svg] TEXT | --from PICTURE [TEXT]");
  const picture_files::picture_format format = output_format_of(*request.out, request.format);
  if (request.from) {
    take_recorded_view(request);
  }
  const plotwork_test_main::picture_request picture{
      .text = *request.text,
      .view = request.dp,
      .ratio = request.ratio,
      .format = format,
  };
  const std::jthread fonts = load_fonts_meanwhile();
  try {
    return report_status(*request.out == "-"
                             ? plotwork_test_main::write_picture(stdout, "standard output", picture)
                             : plotwork_test_main::save_picture(*request.out, picture));
  } catch (const picture_files::picture_error& e) {
    throw failure(e.what());
  } catch (const runtime::replaced_file_error& e) {
    throw failure(e.what());
  }
}

}  // namespace cli
