#pragma once
// One object of T for the whole program, built on first use, for state that
// hot paths ask for tens of thousands of times a second: the construction
// code stays out of line, so that each call is a guard check and a load.

namespace runtime {

template <class T>
[[gnu::noinline]] T& built_static() {
  static T object;
  return object;
}

template <class T>
[[gnu::always_inline]] inline T& hot_static() {
  static T* const object = &built_static<T>();
  return *object;
}

// The same for state that must outlive every exit handler and every thread:
// built on first use and never destroyed.
template <class T>
[[gnu::noinline]] T* built_lasting() {
  return new T;
}

template <class T>
[[gnu::always_inline]] inline T& hot_lasting_static() {
  static T* const object = built_lasting<T>();
  return *object;
}

}  // namespace runtime
