#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/png_file.h"
#include "app/cli/view_options.h"
#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/texts.h"
#include "gdi/font_match.h"

namespace cli {

namespace {

using plotwork_test_main::plot_state;

struct plot_request {
  plotwork::tdrawing_params dp;
  std::string text;
  std::optional<std::string> out;  // render only
};

plot_request read_plot_request(std::span<char* const> args, bool wants_out, const char* usage) {
  plot_request request;
  bool have_text = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (read_view_option(args, i, request.dp)) {
      continue;
    }
    if (wants_out && arg == "--out") {
      request.out = std::string(option_value(args, i));
    } else if (!have_text && !(arg.starts_with("--") && arg.size() > 2)) {
      request.text = read_text(arg);
      have_text = true;
    } else {
      throw usage_error(std::string("unexpected argument ") + std::string(arg) + "; " + usage);
    }
  }
  if (!have_text || (wants_out && !request.out)) {
    throw usage_error(usage);
  }
  return request;
}

void write_to_stderr(const std::string& message) {
  std::fflush(stdout);
  std::fwrite(message.data(), 1, message.size(), stderr);
}

// Parses the text and runs one drawing pass over the picture of the requested
// view, as the window does after a command; returns the exit status and
// leaves the table text in `table`.
int run_pass(plot_state& s, const plot_request& request, std::string& table) {
  s.buf.set_size(request.dp.buf_size.x, request.dp.buf_size.y, 32);
  s.dp = request.dp;
  int status = status_ok;
  if (const auto failure = plotwork_test_main::parse_text(request.text, s.d, s.funcs)) {
    write_to_stderr(plotwork_test_main::parse_error_message(request.text, failure->position) +
                    "\n");
    status = status_parse_error;
  }
  const plotwork_test_main::pass_hooks hooks{
      .process_messages = {},
      .table_wanted = [] { return true; },
      .set_table = [&](const std::string& text) { table = text; },
      .re_paint = [] {},
  };
  try {
    plotwork_test_main::show_all_funcs(s, hooks);
  } catch (const std::exception& e) {
    const auto* named = dynamic_cast<const runtime::named_error*>(&e);
    write_to_stderr(std::string(runtime::full_name_of(e)) + ": " +
                    (named ? named->message() : std::string(e.what())) + "\n");
    if (status == status_ok) {
      status = status_pass_failed;
    }
  }
  return status;
}

}  // namespace

// Font set-up (reading the font configuration) takes as long as drawing a
// large picture's curves; it runs beside them, on the only other thread,
// which touches nothing but the configuration.
std::jthread load_fonts_meanwhile() {
  return std::jthread([] { gdi::load_font_configuration(); });
}

int run_table(std::span<char* const> args) {
  const plot_request request = read_plot_request(
      args, false, "usage: corvale-cli table [--size WxH] [--scale S] [--center X,Y] TEXT");
  const std::jthread fonts = load_fonts_meanwhile();
  plot_state s;
  std::string table;
  const int status = run_pass(s, request, table);
  std::fwrite(table.data(), 1, table.size(), stdout);
  return status;
}

int run_render(std::span<char* const> args) {
  const plot_request request = read_plot_request(
      args, true,
      "usage: corvale-cli render [--size WxH] [--scale S] [--center X,Y] --out FILE.png TEXT");
  if (request.dp.buf_size.x == 0 || request.dp.buf_size.y == 0) {
    throw usage_error("render: a picture needs at least one pixel in each direction");
  }
  const std::jthread fonts = load_fonts_meanwhile();
  plot_state s;
  std::string table;
  const int status = run_pass(s, request, table);
  try {
    write_png(*request.out, s.buf.sizex, s.buf.sizey, static_cast<const std::uint32_t*>(s.buf.mem));
  } catch (const png_error& e) {
    write_to_stderr(std::string("corvale-cli: ") + e.what() + "\n");
    return status_pass_failed;
  }
  return status;
}

}  // namespace cli
