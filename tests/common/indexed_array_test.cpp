// The fixed-capacity arrays read as all zero until written, whatever their storage held before,
// and a copy or an assignment carries exactly the source's values: an element the source never
// reached reads as zero in the copy, also where the target had a value of its own.
#include "common/indexed_array.h"

#include <gtest/gtest.h>

#include <new>

#include "common/errors.h"

namespace varno {
namespace {

using Row8 = Array1<double, 8>;

// Every element through a writable and a read-only reference.
void expect_values(Row8& a, const double (&want)[8]) {
  const Row8& read_only = a;
  for (int i = 8; i >= 1; --i) EXPECT_EQ(read_only(i), want[i - 1]) << "read-only " << i;
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(a(i), want[i - 1]) << "writable " << i;
}

TEST(IndexedArray, ReadsZeroUntilWrittenAndCopiesOnlyWhatItHolds) {
  // Storage that held other numbers: a new array made in it still reads zero.
  alignas(Row8) unsigned char storage[sizeof(Row8)];
  Row8* old = new (storage) Row8;
  for (int i = 1; i <= 8; ++i) (*old)(i) = 7.0;
  old->~Row8();
  Row8& a = *new (storage) Row8;
  EXPECT_EQ(static_cast<const Row8&>(a)(8), 0.0);
  a(3) = 5.0;
  Row8 copy(a);
  Row8 full;
  full.fill(9.0);
  full = a;  // the target's own 9s below element 3 are gone
  expect_values(a, {0, 0, 5, 0, 0, 0, 0, 0});
  expect_values(copy, {0, 0, 5, 0, 0, 0, 0, 0});
  expect_values(full, {0, 0, 5, 0, 0, 0, 0, 0});
  full(7) = 1.0;
  expect_values(full, {0, 0, 5, 0, 0, 0, 1, 0});
  a.~Row8();

  EXPECT_THROW(full(9), InternalError);
  EXPECT_THROW(static_cast<const Row8&>(full)(0), InternalError);
}

TEST(IndexedArray, TablesAndPointPairsReadZeroUntilWritten) {
  Array2<double, 3, 4> table;
  table(2, 3) = 4.0;
  Array2<double, 3, 4> earlier;
  earlier.fill(-1.0);
  earlier = table;
  const auto& read_only = earlier;
  EXPECT_EQ(read_only(2, 3), 4.0);
  EXPECT_EQ(read_only(3, 4), 0.0);
  EXPECT_EQ(earlier(1, 1), 0.0);
  EXPECT_EQ(earlier(3, 4), 0.0);

  PointPairs<4> pairs;
  pairs.bottom(2) = 3.0;  // point 4
  const auto& points = pairs;
  EXPECT_EQ(points.point(4), 3.0);
  EXPECT_EQ(points.top(1), 0.0);
  EXPECT_EQ(points.bottom(4), 0.0);
}

}  // namespace
}  // namespace varno
