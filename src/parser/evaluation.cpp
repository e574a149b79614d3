#include "parser/evaluation.h"

namespace func_lib::f80_parser {

namespace {

bool has_operands(token_kind kind) {
  return kind == token_kind::FUNC || kind == token_kind::OPERATOR;
}

// Releases one node with its vectors; returns null.
afunc_tree free(afunc_tree t) {
  debug_options::release(t);
  return t;
}

}  // namespace

key_based_vectors::vector get_expression(const parsed_function& pf) {
  return pf.expression;
}

afunc_tree del_tree(afunc_tree t) {
  if (t.is_null()) {
    return t;
  }
  if (has_operands(t->kind)) {
    t->childs.iterate([](afunc_tree child, std::int32_t) { return del_tree(child); });
  }
  return free(t);
}

afunc_tree copy_tree(const afunc_tree& t) {
  if (t.is_null()) {
    return {};
  }
  afunc_tree copy = debug_options::make_checked<func_tree>(*t);  // children still shared
  if (!has_operands(copy->kind)) {
    return copy;
  }
  func_tree_vectors::vector& childs = copy->childs;
  std::int32_t i = childs.first_index();
  try {
    for (; i <= childs.last_index(); ++i) {
      childs.set_element(i, copy_tree(childs.get_element(i)));
    }
  } catch (...) {
    // The children from i on are still t's own: cut them off before releasing the copy.
    for (; i <= childs.last_index(); ++i) {
      childs.set_element(i, {});
    }
    del_tree(copy);
    throw;
  }
  return copy;
}

parsed_function::parsed_function(const parsed_function& other)
    : expression(other.expression), tree(copy_tree(other.tree)) {}

parsed_function::parsed_function(parsed_function&& other) noexcept
    : expression(std::move(other.expression)), tree(other.tree) {
  other.tree = {};
}

parsed_function& parsed_function::operator=(const parsed_function& other) {
  if (this != &other) {
    afunc_tree copy = copy_tree(other.tree);
    tree = del_tree(tree);
    tree = copy;
    expression = other.expression;
  }
  return *this;
}

parsed_function& parsed_function::operator=(parsed_function&& other) noexcept {
  if (this != &other) {
    tree = del_tree(tree);
    tree = other.tree;
    other.tree = {};
    expression = std::move(other.expression);
  }
  return *this;
}

parsed_function::~parsed_function() {
  tree = del_tree(tree);
}

}  // namespace func_lib::f80_parser
