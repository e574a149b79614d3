/*
 * Builds user-facing texts as byte strings from dictionary entries, the command's text and parsed
 * expressions.
 */
#include "app/texts.h"

#include "parser/evaluation.h"

namespace plotwork_test_main {

using namespace func_lib::f80_parser;

std::string help_text(const func_dictionary::dictionary& d) {
  std::string text;
  d.enum_nodes([&](const bounded_text&, const func_tree& entry) {
    if (entry.kind != token_kind::EMPTY) {
      text += to_string(entry.name) + "\t" + to_string(entry.description) + "\r\n";
    }
  });
  text +=
      "\r\n"
      "ЛКМ+движение мышкой по графику - перетащить график\r\n"
      "ПКМ+движение мышкой по графику - перетащить поле вывода графика\r\n"
      "Поворот колеса над графиком - масштабировать график\r\n";
  return text;
}

std::string parse_error_message(const std::string& text, std::int32_t position) {
  // For "1+@" and position 3, two bytes are skipped and "@" is quoted. A position below 1 quotes
  // the whole text; one past the end quotes nothing, and the check keeps substr from throwing.
  const std::size_t from = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
  const std::string rest = from < text.size() ? text.substr(from) : std::string();
  return "Не удаётся распознать \"" + rest + "\"!";
}

std::string get_expression(const parsed_function& pf) {
  const std::string text = to_string(func_lib::f80_parser::get_expression(pf));
  // A text of nothing but blanks has no such character and gives an empty name.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace plotwork_test_main
