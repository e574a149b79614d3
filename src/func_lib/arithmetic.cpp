#include "float_80/elementary_functions.h"
#include "func_lib/arguments.h"

namespace func_lib {

f80 add(const arguments& a) {
  f80 r = 0.0L;
  for (std::int32_t k = 1; k <= a.get_length(); ++k) {
    r = argument(a, k) + r;
  }
  return r;
}

f80 mul(const arguments& a) {
  f80 r = 1.0L;
  for (std::int32_t k = 1; k <= a.get_length(); ++k) {
    r = argument(a, k) * r;
  }
  return r;
}

f80 sub(const arguments& a) {
  const std::int32_t count = a.get_length();
  raise_ie_unless(count == 1 || count == 2);
  const f80 a1 = argument(a, 1);
  if (count == 1) {
    return -a1;
  }
  return a1 - argument(a, 2);
}

f80 div(const arguments& a) {
  require_count(a, 2);
  const f80 a1 = argument(a, 1);
  return a1 / argument(a, 2);
}

f80 pow(const arguments& a) {
  require_count(a, 2);
  const f80 a2 = argument(a, 2);
  return float_80::elementary_functions::pow(argument(a, 1), a2);
}

f80 log(const arguments& a) {
  const std::int32_t count = a.get_length();
  raise_ie_unless(count == 1 || count == 2);
  if (count == 1) {
    return float_80::elementary_functions::log(argument(a, 1));
  }
  const f80 base = argument(a, 2);
  return float_80::elementary_functions::log(argument(a, 1), base);
}

}  // namespace func_lib
