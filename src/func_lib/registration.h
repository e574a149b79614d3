#pragma once
// The vocabulary of expressions: every separator, bracket, operator, function,
// constant and variable a user may type is a dictionary entry put there by
// these procedures, once, at start-up. Registering a key twice raises
// rewriting_node_error and keeps the first entry.

#include <cstdint>
#include <string_view>

#include "parser/func_dictionary.h"
#include "parser/func_tree.h"

namespace func_lib {

// Binding strengths of the infix operators.
inline constexpr std::int32_t add_sub = 5;
inline constexpr std::int32_t mul_div = 6;
inline constexpr std::int32_t pow_root = 7;

// One FUNC entry evaluated by tree_func.
void add_func(f80_parser::func_dictionary::dictionary& d, std::string_view name,
              std::string_view description, f80_parser::tree_function tree_func);

// The blank, the separator, the brackets and the five operators.
void lib_add_basic(f80_parser::func_dictionary::dictionary& d);
// The many-argument sum and product, the logarithm and the transcendental functions.
void lib_add_funcs(f80_parser::func_dictionary::dictionary& d);
// "abs", "trunc", "frac", "poly" and "case".
void lib_add_logic(f80_parser::func_dictionary::dictionary& d);
// The constants "e" and "pi".
void lib_add_const(f80_parser::func_dictionary::dictionary& d);
// One VARIABLE entry reading *avar at every evaluation; *avar must outlive the dictionary.
void lib_add_var(f80_parser::func_dictionary::dictionary& d, std::string_view name,
                 f80_parser::anumber avar);
// The integration variable "intvar" and the function "integral".
void lib_add_integrals(f80_parser::func_dictionary::dictionary& d);

}  // namespace func_lib
