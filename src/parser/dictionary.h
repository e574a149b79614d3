#pragma once
// A map from byte strings to entries through a 256-way prefix tree.
//
// Invariant: a node exists for every prefix of every key ever passed to
// set_key (also when the call then failed); nodes are never removed before the
// whole dictionary is released. `valid` marks the nodes where a key ends.

#include <array>
#include <cstdint>
#include <string>

#include "debug_options/checked_ref.h"
#include "parser/bounded_text.h"

namespace dictionaries {

template <class Entry, class RewritingNodeError, class NoNodeError>
class dictionary {
  struct node;
  using anode = debug_options::checked_ref<node>;

  struct node {
    std::array<anode, 256> childs{};
    bool valid = false;
    Entry data{};
  };

 public:
  using text = func_lib::f80_parser::bounded_text;

  dictionary() = default;
  dictionary(const dictionary& other) : elements_(copy_node(other.elements_)) {}
  dictionary& operator=(const dictionary& other) {
    if (this != &other) {
      anode copy = copy_node(other.elements_);
      release_node(elements_);
      elements_ = copy;
    }
    return *this;
  }
  ~dictionary() { release_node(elements_); }

  void set_key(const text& k, const Entry& v, bool can_rewrite, bool can_add) {
    if (elements_.is_null()) {
      elements_ = debug_options::make_checked<node>();
    }
    anode n = elements_;
    for (char c : k.chars) {
      anode& child = n->childs[func_lib::f80_parser::byte_value(c)];
      if (child.is_null()) {
        child = debug_options::make_checked<node>();
      }
      n = child;
    }
    node& reached = *n;
    if (reached.valid && !can_rewrite) {
      throw RewritingNodeError();
    }
    if (!reached.valid && !can_add) {
      throw NoNodeError();
    }
    reached.data = v;
    reached.valid = true;
  }

  void add_key(const text& k, const Entry& v) { set_key(k, v, false, true); }
  void chg_val(const text& k, const Entry& v) { set_key(k, v, true, false); }

  bool is_key(const text& k) const {
    anode n = walk(k);
    return !n.is_null() && n->valid;
  }

  // A key that is only a proper prefix of stored keys is reported as absent, as by is_key.
  Entry get_val(const text& k) const {
    Entry v;
    if (!get_val(k, v)) {
      throw NoNodeError();
    }
    return v;
  }

  bool get_val(const text& k, Entry& v) const {
    anode n = walk(k);
    if (n.is_null() || !n->valid) {
      return false;
    }
    v = n->data;
    return true;
  }

  // The longest stored key that is a prefix of k from `position`: its entry
  // goes to v and `position` to just behind it. Without a match both stay.
  bool get_token(const text& k, std::int32_t& position, Entry& v) const {
    const Entry* found = find_token(k, position);
    if (found != nullptr) {
      v = *found;
    }
    return found != nullptr;
  }

  // get_token without the copy: the entry itself, valid while the dictionary
  // is not changed, or nullptr without a match.
  const Entry* find_token(const text& k, std::int32_t& position) const {
    if (elements_.is_null()) {
      return nullptr;
    }
    const node* n = &*elements_;
    const Entry* matched = nullptr;
    for (std::int32_t scan = position; k.contains(scan);) {
      const anode& child = n->childs[func_lib::f80_parser::byte_value(k.at(scan))];
      ++scan;
      if (child.is_null()) {
        break;
      }
      n = &*child;
      if (n->valid) {
        matched = &n->data;
        position = scan;
      }
    }
    return matched;
  }

  // Calls p(key, entry) for every stored key in ascending byte order, each
  // key before its extensions; keys are indexed from 1.
  template <class Process>
  void enum_nodes(Process&& p) const {
    std::string key;
    visit(elements_, key, p);
  }

 private:
  anode walk(const text& k) const {
    anode n = elements_;
    for (char c : k.chars) {
      if (n.is_null()) {
        break;
      }
      n = n->childs[func_lib::f80_parser::byte_value(c)];
    }
    return n;
  }

  template <class Process>
  static void visit(const anode& n, std::string& key, Process& p) {
    if (n.is_null()) {
      return;
    }
    const node& here = *n;
    if (here.valid) {
      p(text{key, 1}, here.data);
    }
    for (unsigned b = 0; b < 256; ++b) {
      if (!here.childs[b].is_null()) {
        key.push_back(static_cast<char>(b));
        visit(here.childs[b], key, p);
        key.pop_back();
      }
    }
  }

  // Recursion depth is the length of the longest key (a few bytes for any vocabulary).
  static anode copy_node(const anode& source) {
    if (source.is_null()) {
      return {};
    }
    anode copy = debug_options::make_checked<node>();
    const node& from = *source;
    node& to = *copy;
    to.valid = from.valid;
    to.data = from.data;
    for (unsigned b = 0; b < 256; ++b) {
      to.childs[b] = copy_node(from.childs[b]);
    }
    return copy;
  }

  static void release_node(anode& n) {
    if (n.is_null()) {
      return;
    }
    for (anode& child : n->childs) {
      release_node(child);
    }
    debug_options::release(n);
  }

  anode elements_;  // the root, standing for the empty key; null while nothing is stored
};

}  // namespace dictionaries
