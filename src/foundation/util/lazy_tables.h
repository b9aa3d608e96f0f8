#pragma once
// Large fixed tables that cost nothing until they are used. Start-up makes
// several megabytes of tables that the first frames never read; writing
// every byte of them up front (a value-initialised array does) costs a page
// fault per 4 KB and most of the memory's bandwidth for a moment.
//
// ZeroedArray: plain records whose all-zero bytes are their empty state,
// kept in memory from calloc. A large block comes as fresh zeroed pages, so
// only the pages of the records written are ever touched.
//
// LazyArray: records with owners inside (no plain bytes), made value-
// initialised on the first access to any of them.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// count zeroed elements of a plain type from calloc; throws std::bad_alloc.
template <typename T>
std::unique_ptr<T[], FreeDeleter> ZeroedBlock(size_t count) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "only plain records are made of zero bytes");
  void* p = std::calloc(count == 0 ? 1 : count, sizeof(T));
  if (!p) throw std::bad_alloc();
  return std::unique_ptr<T[], FreeDeleter>(static_cast<T*>(p));
}

template <typename T, size_t N>
class ZeroedArray {
 public:
  ZeroedArray() : items_(ZeroedBlock<T>(N)) {}
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }
  T* data() { return items_.get(); }
  const T* data() const { return items_.get(); }
  T* begin() { return data(); }
  T* end() { return data() + N; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + N; }
  static constexpr size_t size() { return N; }

 private:
  std::unique_ptr<T[], FreeDeleter> items_;
};

template <typename T, size_t N>
class LazyArray {
 public:
  T& operator[](size_t i) { return Items()[i]; }
  const T& operator[](size_t i) const { return Items()[i]; }
  T* data() { return Items().data(); }
  const T* data() const { return Items().data(); }
  T* begin() { return data(); }
  T* end() { return data() + N; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + N; }
  static constexpr size_t size() { return N; }
  // Whether any record was asked for yet.
  bool Made() const { return items_ != nullptr; }

 private:
  std::array<T, N>& Items() const {
    if (!items_) items_ = std::make_unique<std::array<T, N>>();
    return *items_;
  }
  mutable std::unique_ptr<std::array<T, N>> items_;
};
