/*
 * Records the expected shape of each volume's bank as plain numbers and lists, which
 * ShapeViolations compares with the real table. A change to a bank's texts that alters a tally or
 * a listed exception needs the matching change here.
 */
#include "tests/volumes/volume_shape.h"

namespace quorble::testing {

namespace {
using K = FieldKind;
}

const std::vector<VolumeShape>& VolumeShapes() {
  // Rows stand in volume order, as callers index them by volume number less one, and values follow
  // the member order of VolumeShape. The three pair counts must add up to the length of the
  // two-answer list: volume 1 has 2 + 1 + 1 for q 2, 28, 47 and 50.
  static const std::vector<VolumeShape> kShapes = {
      {1, StoreOrder::NumberOrder, 47, {2, 28, 47, 50}, 2, 1, 1, {}, 20, 0,
       {{2, K::Line2}, {30, K::Fact}}, {}, 1, 0, 0, {}},
      {2, StoreOrder::NumberOrder, 63, {2, 3, 11, 18, 23, 24, 25, 37, 41, 43, 48}, 10, 1, 0, {},
       16, 5, {{12, K::Line1}, {76, K::Fact}}, {{59, K::Line1}, {68, K::Answer3}}, 1, 0, 0, {}},
      {3, StoreOrder::SlotCycleOrder, 49, {2, 4, 13, 24, 25, 27, 29, 34, 35, 37, 39, 48}, 10, 1,
       1, {}, 3, 4, {{74, K::Answer1}}, {}, 0, 0, 1, {}},
      {4, StoreOrder::SlotCycleOrder, 61, {3, 14, 16, 28, 30, 36, 41, 43, 44, 49}, 10, 0, 0, {},
       5, 9, {}, {}, 0, 0, 1, {}},
      {5, StoreOrder::SlotCycleOrder, 40, {2, 6, 9, 22, 26, 35, 39}, 6, 1, 0, {}, 33, 15, {}, {},
       0, 0, 1, {}},
      {6, StoreOrder::SlotCycleOrder, 65,
       {2, 3, 4, 6, 10, 16, 19, 20, 22, 23, 27, 29, 35, 38, 42, 43, 46}, 16, 1, 0, {78}, 3, 13,
       {{59, K::Answer2}, {93, K::Answer3}, {93, K::Answer4}}, {}, 0, 1, 0, {}},
      {7, StoreOrder::SlotCycleOrder, 65,
       {2, 4, 6, 7, 11, 16, 18, 20, 21, 22, 24, 26, 27, 32, 41, 42, 44, 45, 46}, 19, 0, 0, {2}, 5,
       8, {}, {}, 0, 0, 1, {}},
      {8, StoreOrder::SlotCycleOrder, 80, {5, 6, 15, 17, 27, 31, 32, 37, 39, 40, 42, 45}, 12, 0, 0,
       {11, 15, 33, 50, 70}, 6, 47, {{71, K::Answer2}}, {}, 0, 0, 1, {{36, K::Answer1}}},
      {9, StoreOrder::SlotCycleOrder, 59, {4, 5, 9, 10, 11, 18, 25, 27, 37, 46}, 10, 0, 0, {28}, 10,
       15, {}, {{77, K::Answer3}}, 0, 0, 1, {}},
      {10, StoreOrder::SlotCycleOrder, 64, {1, 3, 6, 7, 22, 28, 29, 31, 39, 40, 43, 46, 47, 48}, 14,
       0, 0, {}, 4, 16, {}, {}, 0, 0, 0, {}},
  };
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // reference.
  return kShapes;
}

}  // namespace quorble::testing
