#pragma once
// do_function: parses one expression from a position in a text into a tree,
// by longest-match tokens from the dictionary (numeric literals where no key
// matches) and precedence climbing over the operators' priorities.
//
//   expression = primary { infix-operator primary }
//   primary    = CONST | VARIABLE | "(" expression ")"
//              | FUNC "(" expression { "," expression } ")"
//              | prefix-operator primary

#include <algorithm>
#include <cstdint>

#include "parser/evaluation.h"
#include "parser/func_dictionary.h"
#include "parser/func_tree.h"

namespace func_lib::f80_parser {

// Reads a numeric literal at `position`; on true `position` is just after it.
using literal_reader = bool (*)(const bounded_text& expression, std::int32_t& position, number& v);

template <literal_reader val>
class function_parser {
 public:
  function_parser(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                  std::int32_t& position)
      : expression_(expression),
        func_lib_(func_lib),
        position_(position),
        init_position_(position),
        old_position_(position) {}

  // True when at least one token was consumed. pf.expression becomes the
  // consumed text; on an exception pf.tree stays null and pf.expression keeps
  // its previous content.
  bool parse_into(parsed_function& pf) {
    pf.tree = del_tree(pf.tree);
    was_token_ = next_token();
    if (was_token_) {
      pf.tree = do_tree({}, {token_kind::MIN, 0}).t;
    }
    pf.expression = to_vector(expression_.slice(init_position_, position_ - 1));
    return res_;
  }

 private:
  // A tree with its height, which is bounded by max_depth: the depth that
  // the walks of evaluation, copy and release reach in it.
  struct subtree {
    afunc_tree t;
    std::int32_t height = 0;
  };

  // Reads one token, skipping blanks: a dictionary entry, or the literal
  // read where no key matches. Either stays valid until the next literal.
  bool next_token() {
    std::int32_t scan = position_;
    while (const func_tree* entry = func_lib_.find_token(expression_, scan)) {
      if (entry->kind != token_kind::EMPTY) {
        last_token_ = entry;
        return accept_token(scan);
      }
    }
    number v;
    std::int32_t literal_end = scan;
    if (!val(expression_, literal_end, v)) {
      return false;
    }
    make_literal_token(scan, literal_end, v);
    return accept_token(literal_end);
  }

  bool accept_token(std::int32_t scan) {
    old_position_ = position_;
    position_ = scan;
    res_ = true;
    return true;
  }

  void make_literal_token(std::int32_t begin, std::int32_t end, number v) {
    func_tree literal;
    literal.name = to_vector(expression_.slice(begin, end - 1));
    literal.description = literal.name;
    literal.kind = token_kind::CONST;
    set_constant(literal, v);
    literal_ = std::move(literal);
    last_token_ = &literal_;
  }

  // The current token.
  const func_tree& token() const { return *last_token_; }

  // Gives the current token back: it will be read again.
  void give_back() { position_ = old_position_; }

  static afunc_tree do_new(const func_tree& token) {
    return debug_options::make_checked<func_tree>(token);
  }

  // Appends an operand to the node of `parent`, which then owns it; the
  // height grows with it by `levels`.
  static void append_operand(subtree& parent, const subtree& operand, std::int32_t levels = 1) {
    try {
      parent.t->childs.append(operand.t);
    } catch (...) {
      del_tree(operand.t);
      throw;
    }
    parent.height = std::max(parent.height, operand.height + levels);
    if (parent.height > max_depth) {
      throw nesting_too_deep();
    }
  }

  // Room for `count` operands in the node of `parent`, with no one-cell
  // storage released on the way; `pending`, not yet appended, is released
  // when the room cannot be had, as append_operand would.
  static void reserve_operands(subtree& parent, const subtree& pending, std::int32_t count) {
    try {
      parent.t->childs.reserve(count);
    } catch (...) {
      del_tree(pending.t);
      throw;
    }
  }

  static void raise_bb_when(bool condition) {
    if (condition) {
      throw bad_brackets();
    }
  }

  static void raise_ia_when(bool condition) {
    if (condition) {
      throw invalid_argument();
    }
  }

  // Whether an operator with pair p2 continues the part parsed in context p1.
  static bool less(kp_pair p1, kp_pair p2, bool r_a) {
    if (p1.kind == token_kind::OPERATOR) {
      return p1.priority < p2.priority + (r_a ? 1 : 0);
    }
    return p1.kind < token_kind::OPERATOR;
  }

  // On entry the current token is the first, consumed token of the part. When an
  // exception leaves, the tree held here is released unless it has been
  // handed to a deeper call (high_level), which then owns it.
  subtree do_tree(subtree t, kp_pair kp) {
    bool high_level = false;
    try {
      if (++depth_ > max_depth) {
        throw nesting_too_deep();
      }
      if (do_operand(t)) {
        do_continuation(t, kp, high_level);
      }
    } catch (...) {
      --depth_;
      if (!high_level) {
        del_tree(t.t);
      }
      throw;
    }
    --depth_;
    return t;
  }

  // Step A: the operand chosen by the current token. False when the part ends here.
  bool do_operand(subtree& t) {
    switch (token().kind) {
      case token_kind::CONST:
      case token_kind::VARIABLE:
        t = {do_new(token()), 1};
        was_token_ = next_token();
        return true;
      case token_kind::OPEN_BRACKET:
        return do_bracketed_group(t);
      case token_kind::FUNC:
        do_call(t);
        return true;
      case token_kind::OPERATOR:
        if (!t.t.is_null()) {
          return do_infix_operation(t);
        }
        do_prefix_operation(t);
        return true;
      default:  // a "," or ")" cannot start an operand
        return true;
    }
  }

  // "(" expression ")": no node of its own.
  bool do_bracketed_group(subtree& t) {
    was_token_ = next_token();
    if (!was_token_) {
      return false;  // the text ends after the bracket
    }
    t = do_tree(t, {token_kind::CLOSE_BRACKET, 0});
    raise_bb_when(!was_token_ || token().kind != token_kind::CLOSE_BRACKET);
    was_token_ = next_token();
    return true;
  }

  // FUNC "(" expression { "," expression } ")"
  void do_call(subtree& t) {
    t = {do_new(token()), 1};
    was_token_ = next_token();
    raise_ia_when(!was_token_ || token().kind != token_kind::OPEN_BRACKET);
    do {
      was_token_ = next_token();
      raise_ia_when(!was_token_);
      subtree a = do_tree({}, {token_kind::DELIMITER, 0});
      append_operand(t, a);
      raise_ia_when(!was_token_ || a.t.is_null());
    } while (token().kind != token_kind::CLOSE_BRACKET);
    was_token_ = next_token();
  }

  // left infix-operator right; the operator is given back when nothing follows it.
  bool do_infix_operation(subtree& t) {
    // An operator is an entry of the dictionary, which reading the operand leaves alone.
    const func_tree& tmp_t = token();
    was_token_ = next_token();
    if (!was_token_) {
      give_back();
      return false;
    }
    const subtree left = t;
    t = {do_new(tmp_t), 1};
    reserve_operands(t, left, 2);
    // The walks go down a chain of links by a loop: a link on the left adds no level.
    const bool chained = is_left_chain_operator(tmp_t) && is_chain_link(*left.t);
    append_operand(t, left, chained ? 0 : 1);
    subtree r = do_tree({}, to_pair(tmp_t));
    append_operand(t, r);
    raise_ia_when(r.t.is_null());
    return true;
  }

  // prefix-operator primary
  void do_prefix_operation(subtree& t) {
    raise_ia_when(!token().can_be_func);
    t = {do_new(token()), 1};
    was_token_ = next_token();
    raise_ia_when(!was_token_);
    subtree r = do_tree({}, {token_kind::MAX, 0});
    raise_ia_when(r.t.is_null());
    append_operand(t, r);
  }

  // Step B: infix operators that bind tighter than the context extend the part.
  void do_continuation(subtree& t, kp_pair kp, bool& high_level) {
    while (was_token_) {
      switch (token().kind) {
        case token_kind::DELIMITER:
        case token_kind::CLOSE_BRACKET:
          return;  // consumed; the caller deals with it
        case token_kind::OPERATOR:
          if (!less(kp, to_pair(token()), token().right_associated)) {
            return;
          }
          high_level = true;
          t = do_tree(t, {token_kind::OPERATOR, token().priority});
          break;
        default:  // an operand right after a complete operand starts the next expression
          give_back();
          was_token_ = false;
          return;
      }
    }
  }

  const bounded_text& expression_;
  const func_dictionary::dictionary& func_lib_;
  std::int32_t& position_;
  const func_tree* last_token_ = nullptr;  // the current token: an entry of func_lib_, or literal_
  func_tree literal_;                      // the last literal read
  const std::int32_t init_position_;
  std::int32_t old_position_;
  bool res_ = false;
  bool was_token_ = false;
  std::int32_t depth_ = 0;  // nesting of do_tree calls
};

// Parses one expression of `expression` from `position` into pf; see function_parser.
template <literal_reader val>
bool do_function(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                 std::int32_t& position, parsed_function& pf) {
  return function_parser<val>(expression, func_lib, position).parse_into(pf);
}

}  // namespace func_lib::f80_parser
