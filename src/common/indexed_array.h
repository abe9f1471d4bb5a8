#pragma once
// Fixed-capacity arrays indexed from 1, as the engine's tables and profiles are numbered.
// Every access is checked: an index outside 1..capacity is a fault of the engine, reported as
// an internal error instead of reading or writing past the storage.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace varno {

[[noreturn]] void throw_index_error(int index, int capacity);

template <typename T, int N>
class Array1 {
 public:
  static constexpr int capacity = N;

  T& operator()(int i) {
    if (i < 1 || i > N) throw_index_error(i, N);
    return data_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    if (i < 1 || i > N) throw_index_error(i, N);
    return data_[static_cast<std::size_t>(i - 1)];
  }
  void fill(const T& value) { data_.fill(value); }

 private:
  std::array<T, static_cast<std::size_t>(N)> data_{};
};

// Row-by-column table, both indices from 1: (row, column).
template <typename T, int Rows, int Cols>
class Array2 {
 public:
  static constexpr int rows = Rows;
  static constexpr int cols = Cols;

  T& operator()(int r, int c) {
    check(r, c);
    return data_[index(r, c)];
  }
  const T& operator()(int r, int c) const {
    check(r, c);
    return data_[index(r, c)];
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
  std::array<T, static_cast<std::size_t>(Rows) * Cols> data_{};
};

// Values at the top and the bottom of each segment, also addressed as one list of points:
// point 2i-1 is the top and point 2i the bottom of segment i.
template <int Segments>
class PointPairs {
 public:
  static constexpr int segment_capacity = Segments;
  static constexpr int point_capacity = 2 * Segments;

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
