#include <array>
#include <vector>

#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"
#include "func_lib/chain_operation.h"

namespace func_lib {

namespace {

using f80_parser::afunc_tree;
using f80_parser::func_tree;
using f80_parser::token_kind;
using operation = chain_operation;

// The binary operations of "+", "*", "-" and "/", with the roundings of the
// library: a sum starts from +0.0, so negative zeros add to +0.0.
[[gnu::always_inline]] inline f80 apply(operation op, f80 a1, f80 a2) {
  switch (op) {
    case operation::sum:
      return a2 + (a1 + 0.0L);
    case operation::product:
      return a2 * (a1 * 1.0L);
    case operation::difference:
      return a1 - a2;
    default:
      return a1 / a2;
  }
}

// A link of a chain: a node of one of the four operations with two operands,
// the right one present. A missing left operand raises invalid_expression
// when the walk reaches it, before anything is evaluated, as the operation's
// own check of its operands would.
struct binary_node {
  operation op;
  // The node's operand storage: the walk keeps its address, from which the
  // operands lie at a constant offset (see open_vectors::vector::storage).
  const open_vectors::storage_bounds* storage;

  const afunc_tree* ops() const { return arguments::cells_of(*storage); }
};

// Whether the operands `childs` of a node are two, the right one present;
// fills b.storage when they are.
[[gnu::always_inline]] inline bool has_two_operands(const arguments& childs, binary_node& b) {
  b.storage = childs.storage();
  return b.storage != nullptr && childs.get_length() == 2 && !b.ops()[1].is_null();
}

// Whether `node` is a link, its operation read from the code its entry was
// registered with; fills `b` when it is.
[[gnu::always_inline]] inline bool as_binary(const func_tree& node, binary_node& b) {
  b.op = static_cast<operation>(node.left_chain);
  if (b.op == operation::none) {
    return false;
  }
  return has_two_operands(node.childs, b);
}

// The left operand of a link.
[[gnu::always_inline]] inline const func_tree& left_of(const binary_node& b) {
  return b.ops()[0].dereference_or(f80_parser::raise_invalid_expression);
}

// Whether the operation's operands `a` are two; both must then be present.
// A null left one raises when the chain's walk reaches it, before anything
// is evaluated.
[[gnu::always_inline]] inline bool as_binary(operation op, const arguments& a, binary_node& b) {
  b.op = op;
  if (!has_two_operands(a, b)) {
    raise_ie_unless(b.storage == nullptr || a.get_length() != 2);  // the right one is null
    return false;
  }
  return true;
}

// The storage of the variable read last in a chain's evaluation since its
// last call, and the value read. A variable read again before the next call
// (x*x reads x twice) takes that value, which is its storage's content now:
// nothing but a call can write the storage in between. It saves an 80-bit
// load, which is microcoded on x87 and costs several cycles. Nothing is kept
// beyond one evaluation of the chain.
class variable_reads {
 public:
  [[gnu::always_inline]] f80 read(const f80* storage) {
    if (storage != storage_) {
      storage_ = storage;
      value_ = *storage;
    }
    return value_;
  }
  // A call may write any storage.
  void forget() { storage_ = nullptr; }

 private:
  const f80* storage_ = nullptr;
  f80 value_ = 0.0L;
};

// Reads a constant's value or a variable's storage's content now into
// `value`; false, with nothing read, for any other node. One test of the kind
// per leaf: reading a leaf has no effect, so a caller may read one before it
// knows whether it needs the value.
[[gnu::always_inline]] inline bool read_leaf(const func_tree& node, variable_reads& reads,
                                             f80& value) {
  switch (node.kind) {
    case token_kind::VARIABLE:
      value = reads.read(node.an);
      return true;
    case token_kind::CONST:
      value = f80_parser::constant_value(node);
      return true;
    default:
      return false;
  }
}

f80 chain_value(binary_node top);

// The value of a node that is neither a leaf nor a link of two leaves.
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

// A link of the chain waiting for the value of its left operand.
struct pending_link {
  operation op;
  const afunc_tree* right;  // in the link's operand storage, which evaluation leaves alone
};

// The value of a link of two leaves, read and combined here, each operand
// dereferenced once; false for any other node.
[[gnu::always_inline]] inline bool leaf_pair_value(const func_tree& node, variable_reads& reads,
                                                   f80& value) {
  binary_node b;
  if (!as_binary(node, b)) {
    return false;
  }
  f80 left_value;
  if (!read_leaf(left_of(b), reads, left_value)) {
    return false;
  }
  f80 right_value;
  if (!read_leaf(*b.ops()[1], reads, right_value)) {
    return false;
  }
  value = apply(b.op, left_value, right_value);
  return true;
}

// `v` combined with the right operands of the links waiting in
// [first, last), from the lowest one (last - 1) up, each evaluated in turn.
// Constants, variables and links of two of them are read and combined in an
// inner loop that calls nothing, so that `v` stays in a register and the
// address of the pool's table of slots is read once for all of them.
[[gnu::always_inline]] inline f80 combined_up(const pending_link* first, const pending_link* last,
                                              f80 v, variable_reads& reads) {
  while (last != first) {
    const pending_link* link;
    const func_tree* node;
    for (;;) {
      link = --last;
      node = &**link->right;
      f80 right;
      if (!read_leaf(*node, reads, right) && !leaf_pair_value(*node, reads, right)) {
        break;
      }
      v = apply(link->op, v, right);
      if (last == first) {
        return v;
      }
    }
    reads.forget();
    v = combined_after_call(link->op, v, *node);
  }
  return v;
}

f80 deep_chain_value(binary_node link);

// The value of the lowest left operand down the chain from `link` that is no
// link, each link on the way handed to `wait`. When `wait` says it has no room
// left, the rest of the chain is evaluated by deep_chain_value instead.
template <class Wait>
[[gnu::always_inline]] inline f80 lowest_value(binary_node link, Wait wait, variable_reads& reads) {
  for (;;) {
    const bool room = wait(pending_link{link.op, &link.ops()[1]});
    const func_tree& left = left_of(link);
    if (!as_binary(left, link)) {
      f80 value;
      return read_leaf(left, reads, value) ? value : f80_parser::value_of(left);
    }
    if (!room) {
      return deep_chain_value(link);
    }
  }
}

// The value of a link. The links down its left operands are walked by a
// loop, so a chain of any length costs no depth; then the right operands are
// evaluated and combined from the lowest link up: the order of evaluation and
// the roundings of plain recursion. The links wait in the frame, as many as
// chains of everyday length have.
f80 chain_value(binary_node top) {
  std::array<pending_link, 16> waiting;
  std::size_t count = 0;
  variable_reads reads;
  f80 v = lowest_value(
      top,
      [&](const pending_link& link) {
        waiting[count++] = link;
        return count < waiting.size();
      },
      reads);
  return combined_up(waiting.data(), waiting.data() + count, v, reads);
}

// The value of a link whose chain is longer than the frame holds, its
// links waiting on the heap. Out of line, so that the everyday walk keeps its
// state in registers.
[[gnu::noinline]] f80 deep_chain_value(binary_node top) {
  std::vector<pending_link> waiting;
  variable_reads reads;
  f80 v = lowest_value(
      top,
      [&](const pending_link& link) {
        waiting.push_back(link);
        return true;
      },
      reads);
  return combined_up(waiting.data(), waiting.data() + waiting.size(), v, reads);
}

// The sum and the product of any other count of operands, out of line, so
// that a link's entry needs no frame of its own and ends in a jump to its walk.
[[gnu::noinline]] f80 sum_of(const arguments& a) {
  f80 r = 0.0L;
  for (const f80_parser::afunc_tree& t : operands(a)) {
    r = f80_parser::get_value(t) + r;
  }
  return r;
}

[[gnu::noinline]] f80 product_of(const arguments& a) {
  f80 r = 1.0L;
  for (const f80_parser::afunc_tree& t : operands(a)) {
    r = f80_parser::get_value(t) * r;
  }
  return r;
}

}  // namespace

f80 add(const arguments& a) {
  binary_node b;
  return as_binary(operation::sum, a, b) ? chain_value(b) : sum_of(a);  // every "+" node a link
}

f80 mul(const arguments& a) {
  binary_node b;
  return as_binary(operation::product, a, b) ? chain_value(b) : product_of(a);
}

f80 sub(const arguments& a) {
  binary_node b;
  if (as_binary(operation::difference, a, b)) {
    return chain_value(b);
  }
  return -f80_parser::get_value(operands(a, 1)[0]);
}

f80 div(const arguments& a) {
  binary_node b;
  raise_ie_unless(as_binary(operation::quotient, a, b));
  return chain_value(b);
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
