/*
 * Evaluates the expressions of TEXT at one x and prints a line for each. The text is parsed into a
 * plot_state, whose x the expressions read when they are evaluated. One that raises gets ERROR in
 * its own line and the rest still run; a parse error is reported last and sets the status.
 */
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/text_operand.h"
#include "app/cli/value_format.h"
#include "app/options/arguments.h"
#include "app/parse_text.h"
#include "app/plot_state.h"
#include "app/texts.h"
#include "parser/evaluation.h"

namespace cli {

namespace {

using namespace func_lib::f80_parser;

struct eval_request {
  f80 x = 0;
  std::string text;
};

eval_request read_eval_request(std::span<char* const> args) {
  eval_request request;
  const command_options::option options[] = {
      {"--x",
       [&request](std::string_view value) {
         request.x = command_options::read_number(value, "--x");
       }},
  };
  request.text = read_text(
      command_options::read_arguments(args, options, "usage: corvale-cli eval [--x VALUE] TEXT"));
  return request;
}

// One line per expression: its text, then its value or ERROR and the exception's name.
std::string evaluation_line(const parsed_function& pf) {
  std::string line = plotwork_test_main::get_expression(pf) + "\t";
  try {
    line += format_value(eval_function(pf));
  } catch (const std::bad_alloc&) {
    // bad_alloc is itself a std::exception, so this handler must come first, or lack of memory
    // would be printed as an ERROR line.
    throw;  // no fault of the expression: the command ends
  } catch (const std::exception& e) {
    line += std::string("ERROR\t") + runtime::full_name_of(e);
  }
  return line + "\n";
}

}  // namespace

int run_eval(std::span<char* const> args) {
  eval_request request = read_eval_request(args);
  plotwork_test_main::plot_state s;
  const auto failure = plotwork_test_main::parse_text(request.text, s.d, s.funcs);
  // Must precede the loop: eval_function is passed no x.
  s.x = request.x;
  enum_nodes(s.funcs, [](const parsed_function& pf, int) {
    const std::string line = evaluation_line(pf);
    std::fwrite(line.data(), 1, line.size(), stdout);
    return true;
  });
  if (failure) {
    const std::string message =
        plotwork_test_main::parse_error_message(request.text, failure->position) + "\n";
    // Flushed so that the result lines come before the message where both streams share a
    // terminal.
    std::fflush(stdout);
    std::fwrite(message.data(), 1, message.size(), stderr);
    return status_parse_error;
  }
  return status_ok;
}

}  // namespace cli
