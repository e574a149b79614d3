#pragma once
// The engine's growable array. It keeps an explicit index range first .. last
// over storage in d_pool whose capacity may exceed the length.
//
// Invariants: when storage exists its lowest index equals `first` and its
// highest index is at least `last`; a vector without storage is empty.
// Elements are trivially copyable values (bytes, node references); a vector of
// node references does not own the nodes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "debug_options/checked_ref.h"
#include "runtime/named_error.h"

namespace open_vectors {

// The head of a storage block; `lo` .. `hi` are the bounds of the cells that follow it.
struct storage_bounds {
  std::int32_t lo;
  std::int32_t hi;
};

template <class Element>
class vector {
  static_assert(std::is_trivially_copyable_v<Element> && std::is_trivially_destructible_v<Element>);

 public:
  using element = Element;

  vector() = default;  // new_vector: no storage, first 1, last 0
  vector(const vector& other) { copy_from(other); }
  vector(vector&& other) noexcept { take_from(other); }
  vector& operator=(const vector& other) {
    if (this != &other) {
      vector copy(other);
      release_storage();
      take_from(copy);
    }
    return *this;
  }
  vector& operator=(vector&& other) noexcept {
    if (this != &other) {
      release_storage();
      take_from(other);
    }
    return *this;
  }
  ~vector() { release_storage(); }

  // The elements of an array with bounds lo .. lo + count - 1; no storage when count is 0,
  // but first and last keep the array's bounds either way.
  static vector to_vector(const Element* a, std::int32_t lo, std::int32_t count) {
    vector v;
    v.first_ = lo;
    v.last_ = lo + count - 1;
    if (count > 0) {
      v.storage_ = allocate(lo, count);
      std::memcpy(cells(*v.storage_), a, sizeof(Element) * static_cast<std::size_t>(count));
    }
    return v;
  }

  // A copy of the elements first .. last; requires storage.
  std::vector<Element> to_array() const {
    const storage_bounds& s = checked_storage();
    const Element* c = cells(s);
    return std::vector<Element>(c, c + get_length());
  }

  std::int32_t first_index() const { return first_; }
  std::int32_t last_index() const { return last_; }
  std::int32_t get_length() const { return last_ - first_ + 1; }
  bool has_storage() const { return !storage_.is_null(); }
  std::int32_t capacity() const {
    if (storage_.is_null()) {
      return 0;
    }
    const storage_bounds& s = *storage_;
    return s.hi - s.lo + 1;
  }

  // The elements first .. last through one checked dereference of the storage;
  // valid until the vector is next changed.
  std::span<const Element> elements() const {
    const storage_bounds* s = storage();
    if (s == nullptr) {
      return {};
    }
    return {cells_of(*s), static_cast<std::size_t>(get_length())};  // lo is first_
  }

  // The storage through one checked dereference, nullptr when there is none;
  // the elements first .. last begin at cells_of(*s). A walk down many
  // vectors that keeps the storage's address rather than the first element's
  // reaches each element at a constant offset from it, with no addition
  // between one load and the next.
  const storage_bounds* storage() const { return storage_.dereference_if_present(); }
  static const Element* cells_of(const storage_bounds& s) { return cells(s); }

  Element get_element(std::int32_t index) const {
    const storage_bounds& s = checked_storage(index);
    return cells(s)[index - s.lo];
  }

  void set_element(std::int32_t index, const Element& e) {
    storage_bounds& s = checked_storage(index);
    cells(s)[index - s.lo] = e;
  }

  // Grows by one half plus one cell when full; an empty vector without
  // storage starts again at index 1.
  void append(const Element& e) {
    if (storage_.is_null()) {
      storage_ = allocate(1, 1);
      first_ = 1;
      last_ = 0;
    } else if (last_ == storage_->hi) {
      const std::int32_t length = get_length();
      replace_storage(length + length / 2 + 1, length);
    }
    ++last_;
    storage_bounds& s = *storage_;
    cells(s)[last_ - s.lo] = e;
  }

  // Room for `count` elements in all, so that the appends up to it take no
  // storage of their own; a vector without storage gets it from index 1, as
  // its first append would.
  void reserve(std::int32_t count) {
    if (count <= 0) {
      return;
    }
    if (storage_.is_null()) {
      storage_ = allocate(1, count);
      first_ = 1;
      last_ = 0;
    } else if (count > capacity()) {
      replace_storage(count, get_length());
    }
  }

  // Shrinking always reallocates; growing beyond the capacity allocates exactly new_length cells.
  void set_length(std::int32_t new_length) {
    const std::int32_t length = get_length();
    if (length > new_length) {
      replace_storage(new_length, new_length);
    } else if (storage_.is_null() || new_length > capacity()) {
      replace_storage(new_length, length);
    }
    last_ = first_ + new_length - 1;
  }

  // Replaces each element by process(element, position), position counting from 1.
  template <class Process>
  void iterate(Process&& process) {
    for (std::int32_t i = first_; i <= last_; ++i) {
      set_element(i, process(get_element(i), i - first_ + 1));
    }
  }

 private:
  static constexpr std::size_t cells_offset =
      (sizeof(storage_bounds) + alignof(Element) - 1) / alignof(Element) * alignof(Element);

  static Element* cells(const storage_bounds& s) {
    return reinterpret_cast<Element*>(reinterpret_cast<char*>(const_cast<storage_bounds*>(&s)) +
                                      cells_offset);
  }

  static debug_options::checked_ref<storage_bounds> allocate(std::int32_t lo, std::int32_t count) {
    const std::size_t bytes = cells_offset + sizeof(Element) * static_cast<std::size_t>(count);
    debug_options::block_handle block =
        debug_options::d_pool.allocate(bytes, std::max(alignof(storage_bounds), alignof(Element)));
    auto* s = ::new (block.address) storage_bounds{lo, lo + count - 1};
    std::uninitialized_default_construct_n(cells(*s),
                                           count);  // null references; bytes stay as they are
    return debug_options::checked_ref<storage_bounds>(block);
  }

  // New storage of `count` cells from first_, holding the first `kept` elements of the old.
  void replace_storage(std::int32_t count, std::int32_t kept) {
    auto fresh = allocate(first_, count);
    if (!storage_.is_null() && kept > 0) {
      std::memcpy(cells(*fresh), cells(*storage_),
                  sizeof(Element) * static_cast<std::size_t>(kept));
    }
    debug_options::release(storage_);
    storage_ = fresh;
  }

  const storage_bounds& checked_storage() const {
    if (storage_.is_null()) {
      throw runtime::assertion_error("vector has no storage");
    }
    return *storage_;
  }

  storage_bounds& checked_storage(std::int32_t index) const {
    if (index < first_ || index > last_ || storage_.is_null()) [[unlikely]] {
      throw runtime::assertion_error("vector index out of range");
    }
    return *storage_;
  }

  void copy_from(const vector& other) {
    first_ = other.first_;
    last_ = other.last_;
    if (!other.storage_.is_null()) {
      const std::int32_t length = other.get_length();
      storage_ = allocate(first_, length);
      std::memcpy(cells(*storage_), cells(*other.storage_),
                  sizeof(Element) * static_cast<std::size_t>(length));
    }
  }

  void take_from(vector& other) noexcept {
    storage_ = other.storage_;
    first_ = other.first_;
    last_ = other.last_;
    other.storage_ = {};
    other.first_ = 1;
    other.last_ = 0;
  }

  void release_storage() {
    debug_options::release(storage_);
    first_ = 1;
    last_ = 0;
  }

  debug_options::checked_ref<storage_bounds> storage_;
  std::int32_t first_ = 1;
  std::int32_t last_ = 0;
};

}  // namespace open_vectors
