#pragma once
// A reference to an object in d_pool. Copies share the object (the owner is
// whoever the data model says); every dereference goes through the pool's
// check, so a stale reference raises instead of reading released storage.

#include <new>
#include <utility>

#include "debug_options/checked_pool.h"

namespace debug_options {

template <class T>
class checked_ref {
 public:
  constexpr checked_ref() = default;
  explicit checked_ref(const block_handle& block) : block_(block) {}

  bool is_null() const { return block_.address == nullptr; }
  const block_handle& handle() const { return block_; }

  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  // The object, checked as by operator*; a null reference calls if_null, which
  // must not return, where operator* would raise the pool's misuse.
  template <class IfNull>
  T& dereference_or(IfNull if_null) const {
    return *static_cast<T*>(d_pool.dereference_or(block_, if_null));
  }
  // The object, checked as by operator*, or nullptr for a null reference.
  T* dereference_if_present() const {
    return static_cast<T*>(d_pool.dereference_if_present(block_));
  }

  // Identity, not content. The slot takes part: a stale reference and a new
  // block at the same reused address may carry the same generation.
  friend bool operator==(const checked_ref& a, const checked_ref& b) {
    return a.block_.address == b.block_.address && a.block_.slot == b.block_.slot &&
           a.block_.generation == b.block_.generation;
  }

 private:
  T* get() const { return static_cast<T*>(d_pool.dereference(block_)); }

  block_handle block_{};
};

// A new object in d_pool; the block is released again if the constructor throws.
template <class T, class... Args>
checked_ref<T> make_checked(Args&&... args) {
  block_handle block = d_pool.allocate(sizeof(T), alignof(T));
  try {
    ::new (block.address) T(std::forward<Args>(args)...);
  } catch (...) {
    d_pool.deallocate(block);
    throw;
  }
  return checked_ref<T>(block);
}

// Destroys the object, releases its block and makes r null; a null r is left alone.
template <class T>
void release(checked_ref<T>& r) {
  if (r.is_null()) {
    return;
  }
  const block_handle block = r.handle();
  d_pool.check_release(block);  // a double release raises before the destructor runs
  r = checked_ref<T>();
  static_cast<T*>(block.address)->~T();
  d_pool.deallocate(block);
}

}  // namespace debug_options
