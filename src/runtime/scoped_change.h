#pragma once
// Scoped state changes as one idiom: a guard changes a value or arranges a
// step and undoes it when its scope ends, by an exception too.

#include <type_traits>
#include <utility>

namespace runtime {

// Gives place a new value for the guard's scope, then puts the old one back.
// Nested guards on one place unwind in order, so a re-entrance flag set by an
// outer guard stays set after an inner one ends.
template <class T>
class save_and_restore {
 public:
  explicit save_and_restore(T& place) : place_(place), saved_(place) {}
  // The value does not take part in deduction: T is the place's type.
  save_and_restore(T& place, std::type_identity_t<T> value)
      : place_(place), saved_(std::exchange(place, std::move(value))) {}
  ~save_and_restore() { place_ = std::move(saved_); }
  save_and_restore(const save_and_restore&) = delete;
  save_and_restore& operator=(const save_and_restore&) = delete;

 private:
  T& place_;
  T saved_;
};

// Runs a step when the scope ends.
template <class F>
class scope_exit {
 public:
  explicit scope_exit(F step) : step_(std::move(step)) {}
  ~scope_exit() { step_(); }
  scope_exit(const scope_exit&) = delete;
  scope_exit& operator=(const scope_exit&) = delete;

 private:
  F step_;
};

}  // namespace runtime
