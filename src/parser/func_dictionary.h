#pragma once
// The vocabulary of expressions: the prefix dictionary over bytes and func_tree.

#include "parser/dictionary.h"
#include "parser/func_tree.h"

namespace func_lib::f80_parser::func_dictionary {

class rewriting_node_error : public runtime::named_error {
 public:
  rewriting_node_error()
      : named_error("FUNC_LIB.F80_PARSER.FUNC_DICTIONARY.REWRITING_NODE_ERROR") {}
};

class no_node_error : public runtime::named_error {
 public:
  no_node_error() : named_error("FUNC_LIB.F80_PARSER.FUNC_DICTIONARY.NO_NODE_ERROR") {}
};

using dictionary = dictionaries::dictionary<func_tree, rewriting_node_error, no_node_error>;

}  // namespace func_lib::f80_parser::func_dictionary
