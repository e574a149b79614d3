#include <array>
#include <cstdint>
#include <vector>

#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"

namespace func_lib {

namespace {

using f80_parser::afunc_tree;
using f80_parser::func_tree;
using f80_parser::token_kind;

// The binary operations of "+", "*", "-" and "/", with the roundings of the
// library: a sum starts from +0.0, so negative zeros add to +0.0.
enum class operation : std::uint8_t { sum, product, difference, quotient };

[[gnu::always_inline]] inline f80 apply(operation op, f80 a1, f80 a2) {
  switch (op) {
    case operation::sum:
      return a2 + (a1 + 0.0L);
    case operation::product:
      return a2 * (a1 * 1.0L);
    case operation::difference:
      return a1 - a2;
    case operation::quotient:
      break;
  }
  return a1 / a2;
}

// A node of one of the four operations with its two operands, both present.
struct binary_node {
  operation op;
  operand_list ops;
};

// The operations behind the library's functions; false for every other function.
bool operation_of(f80_parser::tree_function f, operation& op) {
  if (f == add) {
    op = operation::sum;
  } else if (f == mul) {
    op = operation::product;
  } else if (f == sub) {
    op = operation::difference;
  } else if (f == div) {
    op = operation::quotient;
  } else {
    return false;
  }
  return true;
}

// Whether `node` is a binary node (two operands present) of one of the four
// operations; fills `b` when it is.
[[gnu::always_inline]] inline bool as_binary(const func_tree& node, binary_node& b) {
  if ((node.kind != token_kind::OPERATOR && node.kind != token_kind::FUNC) ||
      !operation_of(node.tree_func, b.op)) {
    return false;
  }
  b.ops = node.childs.elements();
  return b.ops.size() == 2 && !b.ops[0].is_null() && !b.ops[1].is_null();
}

// The node's operands, which must both be present.
binary_node binary_of(operation op, operand_list ops) {
  raise_ie_unless(!ops[0].is_null() && !ops[1].is_null());
  return {op, ops};
}

bool is_leaf(const func_tree& node) {
  return node.kind == token_kind::CONST || node.kind == token_kind::VARIABLE;
}

// A constant's value or a variable's storage, read now.
[[gnu::always_inline]] inline f80 leaf_value(const func_tree& node) {
  return node.kind == token_kind::CONST ? node.n : *node.an;
}

f80 chain_value(const binary_node& top);

// The value of a node that is neither a leaf nor a binary node of two leaves.
f80 value_with_calls(const func_tree& node) {
  binary_node b;
  return as_binary(node, b) ? chain_value(b) : f80_parser::value_of(node);
}

// `left` combined by `op` with the value of `node`, evaluated now. Kept out
// of line: the caller's value goes through memory only on this path, where
// the evaluation of `node` lies between its store and its load. (x87
// registers do not survive a call, and an 80-bit store is not forwarded to a
// load that follows it closely.)
[[gnu::noinline]] f80 combined_after_call(operation op, f80 left, const func_tree& node) {
  const f80 right = value_with_calls(node);
  return apply(op, left, right);
}

// `left` combined by `op` with the value of the operand `t`, evaluated now.
// Constants, variables and a binary node of two of them are read and
// combined here, with no call, so that `left` stays in a register.
[[gnu::always_inline]] inline f80 combined(operation op, f80 left, const afunc_tree& t) {
  raise_ie_unless(!t.is_null());
  const func_tree& node = *t;
  if (is_leaf(node)) {
    return apply(op, left, leaf_value(node));
  }
  binary_node b;
  if (as_binary(node, b)) {
    const func_tree& l = *b.ops[0];
    const func_tree& r = *b.ops[1];
    if (is_leaf(l) && is_leaf(r)) {
      return apply(op, left, apply(b.op, leaf_value(l), leaf_value(r)));
    }
  }
  return combined_after_call(op, left, node);
}

// A link of the chain waiting for the value of its left operand.
struct pending_link {
  operation op;
  const afunc_tree* right;  // in the link's operand storage, which evaluation leaves alone
};

// The value of a binary node. The binary nodes down its left operands are
// walked by a loop, so a chain of any length costs no depth; then the right
// operands are evaluated and combined from the lowest link up: the order of
// evaluation and the roundings of plain recursion.
f80 chain_value(const binary_node& top) {
  // The links wait here for the value of their left operand, the lower ones
  // later: in the frame for chains of everyday length, the rest on the heap.
  std::array<pending_link, 16> near;
  std::vector<pending_link> far;
  std::size_t near_count = 0;
  binary_node link = top;
  const func_tree* lowest = nullptr;
  for (;;) {
    const pending_link waiting{link.op, &link.ops[1]};
    if (near_count < near.size()) {
      near[near_count++] = waiting;
    } else {
      far.push_back(waiting);
    }
    const func_tree& left = *link.ops[0];
    if (!as_binary(left, link)) {
      lowest = &left;
      break;
    }
  }
  f80 v = is_leaf(*lowest) ? leaf_value(*lowest) : f80_parser::value_of(*lowest);
  for (auto waiting = far.rbegin(); waiting != far.rend(); ++waiting) {
    v = combined(waiting->op, v, *waiting->right);
  }
  while (near_count > 0) {
    const pending_link& waiting = near[--near_count];
    v = combined(waiting.op, v, *waiting.right);
  }
  return v;
}

}  // namespace

f80 add(const arguments& a) {
  const operand_list ops = operands(a);
  if (ops.size() == 2) {  // every "+" node
    return chain_value(binary_of(operation::sum, ops));
  }
  f80 r = 0.0L;
  for (const f80_parser::afunc_tree& t : ops) {
    r = f80_parser::get_value(t) + r;
  }
  return r;
}

f80 mul(const arguments& a) {
  const operand_list ops = operands(a);
  if (ops.size() == 2) {  // every "*" node
    return chain_value(binary_of(operation::product, ops));
  }
  f80 r = 1.0L;
  for (const f80_parser::afunc_tree& t : ops) {
    r = f80_parser::get_value(t) * r;
  }
  return r;
}

f80 sub(const arguments& a) {
  const operand_list ops = operands(a);
  raise_ie_unless(ops.size() == 1 || ops.size() == 2);
  if (ops.size() == 1) {
    return -f80_parser::get_value(ops[0]);
  }
  return chain_value(binary_of(operation::difference, ops));
}

f80 div(const arguments& a) {
  return chain_value(binary_of(operation::quotient, operands(a, 2)));
}

f80 pow(const arguments& a) {
  return second_first(operands(a, 2),
                      [](f80 a1, f80 a2) { return float_80::elementary_functions::pow(a1, a2); });
}

f80 log(const arguments& a) {
  const operand_list ops = operands(a);
  raise_ie_unless(ops.size() == 1 || ops.size() == 2);
  if (ops.size() == 1) {
    return float_80::elementary_functions::log(f80_parser::get_value(ops[0]));
  }
  return second_first(ops,
                      [](f80 x, f80 base) { return float_80::elementary_functions::log(x, base); });
}

}  // namespace func_lib
