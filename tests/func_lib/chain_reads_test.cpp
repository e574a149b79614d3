// A chain of operators reads each of its variables anew after every call it
// makes: a function may write a variable's storage, and a later leaf of the
// chain must see the new content.

#include <gtest/gtest.h>

#include "full_vocabulary.h"
#include "func_lib/arguments.h"
#include "func_lib/registration.h"

namespace {

using namespace func_lib_testing;

f80* ticked = nullptr;

// "tick(a)": adds one to the variable x, then gives a.
f80 tick(const func_lib::arguments& a) {
  *ticked += 1.0L;
  return func_lib::argument(a, 1);
}

class chain_reads : public ::testing::TestWithParam<text_case> {
 protected:
  chain_reads() {
    ticked = &v.x;
    func_lib::add_func(v.d, "tick", "", tick);
  }
  full_vocabulary v;
};

TEST_P(chain_reads, SeeWhatACallWroteBetweenThem) {
  expect_outcome(v, GetParam());
}

// Each right operand and the lowest operand of a chain, with a call before,
// inside or after a read of x; x starts at 2 and a tick makes it 3.
INSTANTIATE_TEST_SUITE_P(Rows, chain_reads,
                         ::testing::Values(text_case{"x*x+tick(0)+x*x", 2, gives(13.0L)},
                                           text_case{"x+tick(0)*1+x", 2, gives(5.0L)},
                                           text_case{"x+x*tick(1)+x", 2, gives(7.0L)},
                                           text_case{"tick(0)+x-x*x", 2, gives(-6.0L)},
                                           text_case{"x-tick(x)+x", 2, gives(2.0L)},
                                           text_case{"x*x+x*x-x/2+3*x+1", 2, gives(14.0L)}));

}  // namespace
