/*
 * Holds a clock time down to hundredths of a second, midnight by default.
 */
#pragma once

namespace quorble {

struct TimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Hundredths = 0;
};

}  // namespace quorble
