/*
 * Parses a text into the state's list and runs one drawing pass over what was parsed, so a text
 * with an error still yields a picture of the expressions before it, with the message in the
 * report.
 */
#include "app/text_drawing.h"

#include <exception>
#include <new>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/texts.h"
#include "runtime/exception_information.h"

namespace plotwork_test_main {

drawing_report draw_text(plot_state& s, const std::string& text, std::string& table,
                         const std::function<void()>& process_messages) {
  drawing_report report;
  if (const auto unparsed = parse_text(text, s.d, s.funcs)) {
    report.parse_error = parse_error_message(text, unparsed->position);
  }
  const pass_hooks hooks{
      .process_messages = process_messages,
      .table_wanted = [] { return true; },
      .set_table = [&](const std::string& t) { table = t; },
      .re_paint = [] {},
  };
  try {
    show_all_funcs(s, hooks);
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler must stand first or it would end up in
    // pass_error.
    throw;
  } catch (const std::exception& e) {
    report.pass_error = runtime::exception_information(e);
  }
  return report;
}

}  // namespace plotwork_test_main
