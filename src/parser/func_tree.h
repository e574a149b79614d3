#pragma once
// The expression model: one record serves as dictionary entry, as token and
// as node of an expression tree.

#include <cstdint>
#include <string>
#include <string_view>

#include "debug_options/checked_ref.h"
#include "float_80/f80.h"
#include "parser/bounded_text.h"
#include "parser/open_vector.h"
#include "runtime/named_error.h"

namespace func_lib::f80_parser {

using number = f80;

struct func_tree;
using afunc_tree = debug_options::checked_ref<func_tree>;  // a tree's nodes are owned by the tree
using anumber = number*;                                   // program storage read by a variable

namespace key_based_vectors {
using vector = open_vectors::vector<key_base>;
}
namespace func_tree_vectors {
using vector = open_vectors::vector<afunc_tree>;
}

// A whole text as a vector of its bytes, indexed like the text.
key_based_vectors::vector to_vector(const bounded_text& text);
// The bytes first .. last of a text vector (empty when it has no elements).
std::string to_string(const key_based_vectors::vector& v);

// The order matters: contexts before OPERATOR accept every infix operator.
enum class token_kind : std::uint8_t {
  MIN,
  EMPTY,
  CONST,
  VARIABLE,
  OPEN_BRACKET,
  CLOSE_BRACKET,
  FUNC,
  DELIMITER,
  OPERATOR,
  MAX,
};

// Evaluates an operator or function node from its unevaluated operands.
using tree_function = number (*)(const func_tree_vectors::vector& childs);

// The small fields fill the gap before n_double, so that the record takes
// 128 bytes: a tree holds one per token, and a long text millions of them.
struct func_tree {
  key_based_vectors::vector name;
  key_based_vectors::vector description;
  token_kind kind = token_kind::MIN;
  // True when n_double holds n exactly, bit for bit (see set_constant). A
  // 64-bit load of it is one plain operation; the 80-bit load of n is
  // microcoded on x87 and keeps other work from starting for several cycles
  // (see float_80::is_exact_double).
  bool n_is_double = false;
  // Nonzero for an operator whose tree_func walks a left-associated chain of
  // such operators by a loop; copy and release then walk it by a loop as well.
  // The library registers it with its own code of the operation, so that its
  // evaluation tells the operators of a chain apart without reading tree_func.
  std::uint8_t left_chain = 0;
  bool can_be_func = false;
  std::int32_t priority = 0;
  double n_double = 0.0;
  number n = 0.0L;
  anumber an = nullptr;
  tree_function tree_func = nullptr;
  func_tree_vectors::vector childs;  // always empty in dictionary entries and tokens
  bool right_associated = false;
};
static_assert(sizeof(func_tree) == 128);

// Gives the node the value n, with its double form when that is exact.
void set_constant(func_tree& node, number n);

// The value n of a constant, read as a double where that is exact.
[[gnu::always_inline]] inline number constant_value(const func_tree& node) {
  return node.n_is_double ? static_cast<number>(node.n_double) : node.n;
}

// The context in which a part of an expression is parsed.
struct kp_pair {
  token_kind kind;
  std::int32_t priority;
};

inline kp_pair to_pair(const func_tree& token) {
  return {token.kind, token.priority};
}

// One parsed expression: the consumed text, with the indices it had in the
// input, and the tree it owns (null when the expression is empty).
struct parsed_function {
  key_based_vectors::vector expression;
  afunc_tree tree;

  parsed_function() = default;
  parsed_function(const parsed_function& other);
  parsed_function(parsed_function&& other) noexcept;
  parsed_function& operator=(const parsed_function& other);
  parsed_function& operator=(parsed_function&& other) noexcept;
  ~parsed_function();
};

class invalid_expression : public runtime::named_error {
 public:
  invalid_expression() : named_error("FUNC_LIB.F80_PARSER.INVALID_EXPRESSION") {}
};

// Out of line, so that the many places that raise it on a cold path stay small.
[[noreturn]] void raise_invalid_expression();

class bad_brackets : public runtime::named_error {
 public:
  bad_brackets() : named_error("FUNC_LIB.F80_PARSER.BAD_BRACKETS") {}
};

class invalid_argument : public runtime::named_error {
 public:
  invalid_argument() : named_error("FUNC_LIB.F80_PARSER.INVALID_ARGUMENT") {}
};

// Nesting of brackets, calls, prefix operators and right operands is limited
// to max_depth so that parsing, evaluation, copying and release never exhaust
// the stack; deeper input raises this. A left-associated chain of operators
// marked left_chain is walked by a loop, so its length costs no depth.
class nesting_too_deep : public runtime::named_error {
 public:
  nesting_too_deep() : named_error("FUNC_LIB.F80_PARSER.NESTING_TOO_DEEP") {}
};

inline constexpr std::int32_t max_depth = 2000;

}  // namespace func_lib::f80_parser
