#pragma once
// Fixed-capacity arrays indexed from 1, as the engine's tables and profiles are numbered.
// Every access is checked: an index outside 1..capacity is a fault of the engine, reported as
// an internal error instead of reading or writing past the storage.
//
// A new array of numbers reads as all zero, but costs nothing until it is used: it zeroes its
// storage only as far as it is reached (the elements up to the highest index written or asked
// for through a writable reference so far), and an element above that reads as zero without
// being stored. A run therefore pays for the rows and segments it uses, not for the capacity,
// and no element can show anything that this array was not given.

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace varno {

[[noreturn]] void throw_index_error(int index, int capacity);

namespace detail {

// Storage of N elements of which the first `used` are this array's own; numbers above them read
// as zero. Elements of other types are constructed with the array and are all its own.
template <typename T, int N>
class LazyZeroStorage {
 public:
  static constexpr bool lazy =
      std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>;

  LazyZeroStorage() noexcept {}
  LazyZeroStorage(const LazyZeroStorage& other) : used_(other.used_) {
    std::copy_n(other.data_.begin(), owned(), data_.begin());
  }
  LazyZeroStorage& operator=(const LazyZeroStorage& other) {
    if (this != &other) {
      used_ = other.used_;
      std::copy_n(other.data_.begin(), owned(), data_.begin());
    }
    return *this;
  }

  // Element k (0-based, within the capacity), made the array's own.
  T& writable(std::size_t k) {
    if constexpr (lazy) {
      if (k >= used_) zero_up_to(k);
    }
    return data_[k];
  }
  const T& readable(std::size_t k) const {
    if constexpr (lazy) {
      if (k >= used_) return zero();
    }
    return data_[k];
  }
  void fill(const T& value) {
    data_.fill(value);
    used_ = static_cast<std::size_t>(N);
  }

 private:
  // Kept out of the accessors: a run reaches each new element once.
  [[gnu::noinline]] void zero_up_to(std::size_t k) {
    for (; used_ <= k; ++used_) data_[used_] = T{};
  }
  std::size_t owned() const { return lazy ? used_ : static_cast<std::size_t>(N); }

  static const T& zero() {
    static constexpr T value{};
    return value;
  }
  std::array<T, static_cast<std::size_t>(N)> data_;  // of numbers, only [0, used_) is formed
  std::size_t used_ = 0;
};

}  // namespace detail

// The constructors of the arrays are written out, not defaulted: a value-initialised array
// (a member written `name{}`) would otherwise be zeroed whole before it is constructed.
template <typename T, int N>
class Array1 {
 public:
  static constexpr int capacity = N;

  Array1() noexcept {}

  T& operator()(int i) {
    if (i < 1 || i > N) throw_index_error(i, N);
    return data_.writable(static_cast<std::size_t>(i - 1));
  }
  const T& operator()(int i) const {
    if (i < 1 || i > N) throw_index_error(i, N);
    return data_.readable(static_cast<std::size_t>(i - 1));
  }
  void fill(const T& value) { data_.fill(value); }

 private:
  detail::LazyZeroStorage<T, N> data_;
};

// Row-by-column table, both indices from 1: (row, column).
template <typename T, int Rows, int Cols>
class Array2 {
 public:
  static constexpr int rows = Rows;
  static constexpr int cols = Cols;

  Array2() noexcept {}

  T& operator()(int r, int c) {
    check(r, c);
    return data_.writable(index(r, c));
  }
  const T& operator()(int r, int c) const {
    check(r, c);
    return data_.readable(index(r, c));
  }
  void fill(const T& value) { data_.fill(value); }

 private:
  static void check(int r, int c) {
    if (r < 1 || r > Rows) throw_index_error(r, Rows);
    if (c < 1 || c > Cols) throw_index_error(c, Cols);
  }
  static std::size_t index(int r, int c) {
    return static_cast<std::size_t>(r - 1) * Cols + static_cast<std::size_t>(c - 1);
  }
  detail::LazyZeroStorage<T, Rows * Cols> data_;
};

// Values at the top and the bottom of each segment, also addressed as one list of points:
// point 2i-1 is the top and point 2i the bottom of segment i.
template <int Segments>
class PointPairs {
 public:
  static constexpr int segment_capacity = Segments;
  static constexpr int point_capacity = 2 * Segments;

  PointPairs() noexcept {}

  double& top(int i) { return points_(2 * i - 1); }
  double& bottom(int i) { return points_(2 * i); }
  double& point(int p) { return points_(p); }
  const double& top(int i) const { return points_(2 * i - 1); }
  const double& bottom(int i) const { return points_(2 * i); }
  const double& point(int p) const { return points_(p); }

 private:
  Array1<double, 2 * Segments> points_{};
};

}  // namespace varno
