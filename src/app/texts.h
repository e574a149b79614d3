#pragma once
// Texts that the command handling writes for the user: the help listing, the
// parse error and an expression's name in the legend and the table.

#include <cstdint>
#include <string>

#include "parser/func_dictionary.h"
#include "parser/func_tree.h"

namespace plotwork_test_main {

// Every entry but the blank as name TAB description CR LF, in the dictionary's
// order, then an empty line and the three lines about the mouse.
std::string help_text(const func_lib::f80_parser::func_dictionary::dictionary& d);

// The message for a text that could not be parsed from `position` (an index
// from 1 into `text`, which excludes the terminator) on.
std::string parse_error_message(const std::string& text, std::int32_t position);

// The consumed text of the expression without its leading blanks.
std::string get_expression(const func_lib::f80_parser::parsed_function& pf);

}  // namespace plotwork_test_main
