/*
 * Supplies the engine tests with a dictionary, an integer reader and a tree printer. fill
 * registers the entries together with the functions that compute them; those functions fetch their
 * arguments through operand, which evaluates the child tree, so evaluation descends recursively.
 * shape goes the other way and turns a parsed tree back into text from the stored names.
 */
#include "test_vocabulary.h"

#include <cmath>

namespace test_vocabulary {

namespace {

// k counts operands from 1 whatever the vector's lower bound is: with a first index of 5, operand
// 1 is element 5.
number operand(const func_tree_vectors::vector& childs, int k) {
  return get_value(childs.get_element(childs.first_index() + k - 1));
}

// Loops over all operands because it serves both the binary "+" and the function "++", which takes
// any number of them.
number plus(const func_tree_vectors::vector& c) {
  number r = 0;
  for (int k = 1; k <= c.get_length(); ++k) {
    r += operand(c, k);
  }
  return r;
}

// A single operand means the prefix form, which the entry for "-" allows.
number minus(const func_tree_vectors::vector& c) {
  return c.get_length() == 1 ? -operand(c, 1) : operand(c, 1) - operand(c, 2);
}

number times(const func_tree_vectors::vector& c) {
  return operand(c, 1) * operand(c, 2);
}
number divide(const func_tree_vectors::vector& c) {
  return operand(c, 1) / operand(c, 2);
}
number power(const func_tree_vectors::vector& c) {
  return powl(operand(c, 1), operand(c, 2));
}
number sine(const func_tree_vectors::vector& c) {
  return sinl(operand(c, 1));
}

// The key doubles as the name, and the name is what shape prints.
void add(func_dictionary::dictionary& d, const std::string& key, token_kind kind,
         tree_function f = nullptr, int priority = 0, bool prefix = false, bool right = false) {
  func_tree t;
  const bounded_text k{key, 1};
  t.name = to_vector(k);
  t.description = to_vector(k);
  t.kind = kind;
  t.tree_func = f;
  t.priority = priority;
  t.can_be_func = prefix;
  t.right_associated = right;
  d.add_key(k, t);
}

}  // namespace

// Moves position only when at least one digit was read, but sets v to 0 even on failure. From
// index 1, "12+" gives 12 and position 3. The text must hold a non-digit after the number, which
// terminated provides.
bool read_integer(const bounded_text& expression, std::int32_t& position, number& v) {
  std::int32_t p = position;
  v = 0;
  while (expression.at(p) >= '0' && expression.at(p) <= '9') {
    v = v * 10 + (expression.at(p) - '0');
    ++p;
  }
  if (p == position) {
    return false;
  }
  position = p;
  return true;
}

// Stores the pointer x, not its value, so the variable must outlive each tree evaluated with it. A
// dictionary can be filled only once, since add_key rejects an existing key.
void fill(func_dictionary::dictionary& d, number* x) {
  add(d, " ", token_kind::EMPTY);
  add(d, ",", token_kind::DELIMITER);
  add(d, "(", token_kind::OPEN_BRACKET);
  add(d, ")", token_kind::CLOSE_BRACKET);
  add(d, "+", token_kind::OPERATOR, plus, 5);
  add(d, "-", token_kind::OPERATOR, minus, 5, true);
  add(d, "*", token_kind::OPERATOR, times, 6);
  add(d, "/", token_kind::OPERATOR, divide, 6);
  add(d, "^", token_kind::OPERATOR, power, 7, false, true);
  for (const char* name : {"sin", "cos", "exp"}) {
    add(d, name, token_kind::FUNC, sine);
  }
  add(d, "++", token_kind::FUNC, plus);
  add(d, "**", token_kind::FUNC, times);
  // "e" and "x" are built by hand because add has no parameter for a value or an address.
  func_tree e;
  e.name = to_vector({"e", 1});
  e.kind = token_kind::CONST;
  e.n = 2.718281828459045235360287L;
  d.add_key({"e", 1}, e);
  func_tree variable;
  variable.name = to_vector({"x", 1});
  variable.kind = token_kind::VARIABLE;
  variable.an = x;
  d.add_key({"x", 1}, variable);
}

std::string shape(const afunc_tree& t) {
  if (t.is_null()) {
    return "null";
  }
  std::string s = to_string(t->name);
  const func_tree_vectors::vector& c = t->childs;
  if (c.get_length() > 0) {
    s += "(";
    for (int i = c.first_index(); i <= c.last_index(); ++i) {
      s += (i > c.first_index() ? ", " : "") + shape(c.get_element(i));
    }
    s += ")";
  }
  return s;
}

}  // namespace test_vocabulary
