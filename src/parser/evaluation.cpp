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

const afunc_tree& left_operand(const func_tree& link) {
  return link.childs.elements()[0];
}

const afunc_tree& right_operand(const func_tree& link) {
  return link.childs.elements()[1];
}

}  // namespace

key_based_vectors::vector get_expression(const parsed_function& pf) {
  return pf.expression;
}

afunc_tree del_tree(afunc_tree t) {
  while (!t.is_null()) {
    afunc_tree rest;  // the left operand of a chain link, released by the next round
    if (is_chain_link(*t)) {
      rest = left_operand(*t);
      t->childs.set_element(t->childs.first_index(), {});
    }
    if (has_operands(t->kind)) {
      t->childs.iterate([](afunc_tree child, std::int32_t) { return del_tree(child); });
    }
    free(t);
    t = rest;
  }
  return t;
}

namespace {

// A new node holding a copy of the record of `from` with null children, so
// that the copy owns whatever it holds at every moment.
afunc_tree detached_copy(const func_tree& from) {
  afunc_tree copy = debug_options::make_checked<func_tree>(from);
  copy->childs.iterate([](afunc_tree, std::int32_t) { return afunc_tree(); });
  return copy;
}

// Fills the children of `to` with copies of those of `from`, going down a
// chain by a loop. On an exception the caller releases the copy.
void copy_operands(const func_tree& from, const afunc_tree& to) {
  const func_tree* source = &from;
  afunc_tree target = to;
  while (is_chain_link(*source)) {
    func_tree_vectors::vector& childs = target->childs;
    childs.set_element(childs.last_index(), copy_tree(right_operand(*source)));
    const afunc_tree& left = left_operand(*source);
    if (left.is_null()) {
      return;
    }
    const afunc_tree left_copy = detached_copy(*left);
    childs.set_element(childs.first_index(), left_copy);
    source = &*left;
    target = left_copy;
  }
  if (has_operands(source->kind)) {
    const std::span<const afunc_tree> operands = source->childs.elements();
    func_tree_vectors::vector& childs = target->childs;
    for (std::size_t k = 0; k < operands.size(); ++k) {
      childs.set_element(childs.first_index() + static_cast<std::int32_t>(k),
                         copy_tree(operands[k]));
    }
  }
}

}  // namespace

afunc_tree copy_tree(const afunc_tree& t) {
  if (t.is_null()) {
    return {};
  }
  const afunc_tree copy = detached_copy(*t);
  try {
    copy_operands(*t, copy);
  } catch (...) {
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
