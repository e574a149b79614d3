#include "float_80/nan.h"

#include "float_80/fpu_state.h"

namespace float_80 {
namespace {

// A zero the compiler cannot see through, so that 0/0 is divided at run time by the unit and
// gives its default NaN instead of whatever NaN constant folding would produce.
f80 runtime_zero() {
  volatile f80 zero = 0.0L;
  return zero;
}

f80 startup_nan;

// The floating-point state is chosen here rather than trusted from the loader or a library, and
// before any unit computes a value: priority 101 runs ahead of every C++ static initialiser. The
// NaN is computed right after, in that state. This lives in the translation unit of cnan so that
// every program that uses the NaN also links it.
__attribute__((constructor(101))) void establish_extended_state() {
  load_control_word(extended_control_word);
  startup_nan = runtime_zero() / runtime_zero();
}

}  // namespace

// Bound during constant initialisation, so it is valid before any initialiser runs.
const f80& cnan = startup_nan;

}  // namespace float_80
