/*
 * Keeps parsed expressions in a singly linked list that owns its nodes, with a tail reference so
 * that appending needs no walk.
 */
#include "parser/func_list.h"

namespace func_lib::f80_parser {

func_list::func_list(const func_list& other) {
  *this = other;
}

func_list& func_list::operator=(const func_list& other) {
  if (this == &other) {
    return *this;
  }
  func_list copy;  // built aside, so a failed copy leaves *this as it was
  for (alist_node n = other.head; !n.is_null(); n = n->next) {
    copy.push_back(debug_options::make_checked<list_node>(list_node{n->func, {}}));
  }
  release();
  head = copy.head;
  tail = copy.tail;
  count = copy.count;
  // The nodes now belong to this list; without the reset, the destructor of copy would release
  // them too.
  copy.head = copy.tail = {};
  copy.count = 0;
  return *this;
}

func_list::~func_list() {
  release();
}

void func_list::release() {
  while (!head.is_null()) {
    alist_node next = head->next;
    debug_options::release(head);
    head = next;
  }
  tail = {};
  count = 0;
}

// Takes over the node; its next must be null, as walks stop there.
void func_list::push_back(alist_node node) {
  if (head.is_null()) {
    head = node;
  } else {
    tail->next = node;
  }
  tail = node;
  ++count;
}

}  // namespace func_lib::f80_parser
