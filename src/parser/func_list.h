#pragma once
// The ordered list of the expressions parsed from one text.

#include <cstdint>

#include "parser/function_parser.h"

namespace func_lib::f80_parser {

struct list_node;
using alist_node = debug_options::checked_ref<list_node>;

struct list_node {
  parsed_function func;
  alist_node next;
};

// A value type: copies copy every node and tree; release frees them all.
struct func_list {
  std::int32_t count = 0;
  alist_node head;
  alist_node tail;

  func_list() = default;
  func_list(const func_list& other);
  func_list& operator=(const func_list& other);
  ~func_list();

  // Releases every node (with its tree); the list becomes empty.
  void release();
  void push_back(alist_node node);
};

inline std::int32_t get_count(const func_list& fl) {
  return fl.count;
}

// Calls iterator(function, index) in list order with the indices 1, 2, ...;
// stops after the first call that returns false.
template <class Iterator>
void enum_nodes(const func_list& fl, Iterator&& iterator) {
  std::int32_t index = 1;
  for (alist_node n = fl.head; !n.is_null(); n = n->next, ++index) {
    if (!iterator(static_cast<const parsed_function&>(n->func), index)) {
      return;
    }
  }
}

// Parses every expression of `expression` from `position` on into fl. The
// caller ends the text with a terminator that is no token, so a character
// left before it (including trailing blanks) raises invalid_expression with
// `position` at it. On any exception fl keeps the expressions parsed before.
template <literal_reader val>
void do_func_list(const bounded_text& expression, const func_dictionary::dictionary& func_lib,
                  std::int32_t& position, func_list& fl) {
  fl.release();
  while (expression.contains(position)) {
    alist_node node = debug_options::make_checked<list_node>();
    bool consumed;
    try {
      consumed = do_function<val>(expression, func_lib, position, node->func);
    } catch (...) {
      debug_options::release(node);
      throw;
    }
    if (!consumed) {
      debug_options::release(node);
      break;
    }
    fl.push_back(node);
  }
  if (position < expression.last()) {
    throw invalid_expression();
  }
}

}  // namespace func_lib::f80_parser
