#pragma once
// Evaluation, release and deep copy of expression trees.

#include <span>

#include "parser/func_tree.h"

namespace func_lib::f80_parser {

// Whether the node is an operator that walks its left chain by a loop (see left_chain).
inline bool is_left_chain_operator(const func_tree& node) {
  return node.kind == token_kind::OPERATOR && node.left_chain;
}

// A chain link: an operator marked left_chain with two operands, the right one
// present. Evaluation, copy and release go down the left operands of a chain
// of links by a loop instead of recursion.
inline bool is_chain_link(const func_tree& node) {
  if (!is_left_chain_operator(node)) {
    return false;
  }
  const std::span<const afunc_tree> operands = node.childs.elements();
  return operands.size() == 2 && !operands[1].is_null();
}

// The value of a node that has passed its checks. Nothing is cached: every
// call walks the tree, and a variable reads its storage now.
[[gnu::always_inline]] inline number value_of(const func_tree& node) {
  switch (node.kind) {
    case token_kind::FUNC:
    case token_kind::OPERATOR:
      return node.tree_func(node.childs);
    case token_kind::CONST:
      return constant_value(node);
    case token_kind::VARIABLE:
      return *node.an;
    default:
      raise_invalid_expression();
  }
}

// The value of the tree t; a null tree raises invalid_expression.
[[gnu::always_inline]] inline number get_value(const afunc_tree& t) {
  return value_of(t.dereference_or(raise_invalid_expression));
}

inline number eval_function(const parsed_function& pf) {
  return get_value(pf.tree);
}

// A copy of the text consumed for the expression, indexed as in the input.
key_based_vectors::vector get_expression(const parsed_function& pf);

// Releases the tree and returns null.
afunc_tree del_tree(afunc_tree t);

// A deep copy that shares no node with t; variable and function references are shared.
afunc_tree copy_tree(const afunc_tree& t);

}  // namespace func_lib::f80_parser
