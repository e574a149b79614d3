#include "app/window/command_line.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/options/arguments.h"
#include "app/options/view_options.h"
#include "picture_files/picture_format.h"
#include "picture_files/record_reader.h"

namespace plotwork_test_main {
namespace {

constexpr int status_usage = 64;
constexpr int status_unopened_picture = 1;  // as corvale-cli render --from says it

constexpr const char* usage =
    "usage: corvale [--size WxH] [--scale S] [--center X,Y] [--] [TEXT | FILE.png | FILE.svg]\n"
    "       corvale --help | -h | --version\n"
    "Opens the plotter's window with the expressions of x in TEXT (by default x)\n"
    "drawn in its plot field. --size is the field's size in pixels (by default\n"
    "300x300, at least 100x300), --scale its pixels per unit (100), --center the\n"
    "point X,Y at its centre (0,0), as corvale-cli takes them; -- ends the options.\n"
    "FILE.png or FILE.svg, a picture Corvale saved, starts with its text at its view.\n"
    "Keys and gestures in the window:\n"
    "  Enter                draw the text of the expression box (\"help\" lists the\n"
    "                       vocabulary in the table box, \"exit\" closes the window)\n"
    "  Alt+E, Alt+T         move the focus to the expression box, to the table box\n"
    "  Up, Down             in the expression box: the texts submitted before, kept\n"
    "                       between sessions in $XDG_STATE_HOME/corvale/history\n"
    "  left drag            pan: the point grabbed follows the pointer\n"
    "  Ctrl+left drag       zoom to the rectangle dragged over the field; Esc cancels\n"
    "  wheel                zoom about the pointer, 1.5 times a notch\n"
    "  right drag           move the border between the controls and the field\n"
    "  pointer at rest      x, y and every expression's value at the pointer's x\n"
    "  Ctrl+0               back to the start-up view\n"
    "  Alt+Left, Alt+Right  back and forth through the views shown\n"
    "  Ctrl+S               save the picture as PNG or SVG, as corvale-cli draws it\n"
    "  Ctrl+O               open a saved picture: its text drawn at its view\n"
    "  Ctrl+Shift+C         copy the picture\n"
    "corvale-cli evaluates, tabulates and draws pictures without a display.\n";

constexpr const char* see_usage = "corvale --help shows the usage";

// A field narrower than this beside the control column would be widened by the layout, and
// a window lower than the least height of its inside would be stretched by its first resize.
constexpr command_options::least_size least_field{100, 300};

// A picture that Corvale wrote (FILE.png or FILE.svg) starts the window with its text at
// its view, the options given overriding the view; raises picture_files::picture_error
// when the file has no record.
start_request start_from_picture(const std::string& path, std::span<char* const> args) {
  const picture_files::picture_record record = picture_files::read_record(path);
  start_request request{.view = record.view, .text = record.text};
  command_options::read_options(args, command_options::view_options(request.view, least_field),
                                see_usage);
  return request;
}

// The one operand: the text drawn at the start, or the picture to start from.
start_request read_start_request(std::span<char* const> args) {
  start_request request;
  const std::vector<command_options::option> options =
      command_options::view_options(request.view, least_field);
  const auto operand = command_options::read_options(args, options, see_usage);
  if (operand && picture_files::format_named_by(*operand)) {
    return start_from_picture(std::string(*operand), args);
  }
  if (operand) {
    request.text = *operand;
  }
  return request;
}

}  // namespace

std::variant<start_request, int> read_command_line(int argc, char* const* argv) {
  const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
  if (args.size() == 1) {
    const std::string_view only = args[0];
    if (only == "--help" || only == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (only == "--version") {
      std::fputs("corvale " CORVALE_VERSION "\n", stdout);
      return 0;
    }
  }
  try {
    return read_start_request(args);
  } catch (const command_options::usage_error& e) {
    std::fprintf(stderr, "corvale: %s\n", e.what());
    return status_usage;
  } catch (const picture_files::picture_error& e) {
    std::fprintf(stderr, "corvale: %s\n", e.what());
    return status_unopened_picture;
  }
}

}  // namespace plotwork_test_main
