#pragma once
// A non-owning reference to something callable: one pointer to the callable and one to a
// function that calls it, so a call costs one indirect jump and nothing is allocated. The
// referenced callable must outlive the reference; pass a lambda straight into the call that
// uses it and never keep the reference beyond that call.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace plotwork {

template <class Signature>
class tfunction_ref;

template <class R, class... Args>
class tfunction_ref<R(Args...)> {
  // Any callable object except another reference, which is copied instead.
  template <class F>
  static constexpr bool refers_to_callable =
      !std::is_same_v<std::remove_cvref_t<F>, tfunction_ref> &&
      std::is_object_v<std::remove_reference_t<F>> &&
      std::is_invocable_r_v<R, std::remove_reference_t<F>&, Args...>;

 public:
  // Refers to nothing; operator bool tells.
  tfunction_ref() = default;

  // Implicit, so that a lambda passes where a reference is taken.
  template <class F, std::enable_if_t<refers_to_callable<F>, int> = 0>
  tfunction_ref(F&& callable) noexcept
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_(&call_object<std::remove_reference_t<F>>) {}

  R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

  explicit operator bool() const noexcept { return call_ != nullptr; }

 private:
  template <class F>
  static R call_object(void* object, Args... args) {
    return std::invoke(*static_cast<F*>(object), std::forward<Args>(args)...);
  }

  void* object_ = nullptr;
  R (*call_)(void*, Args...) = nullptr;
};

}  // namespace plotwork
