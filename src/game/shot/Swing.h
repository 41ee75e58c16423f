#pragma once
// The free parts of a baseline: where a striker may stand without touching
// a piece. A Swing starts as the whole baseline and has the intervals that
// pieces block subtracted from it; the striker snapping and the baseline
// clearing both read what is left.

#include <string>
#include <vector>

// A closed interval x1 ≤ x2; the constructor orders its arguments.
struct Line {
  float x1 = 0.0f;
  float x2 = 0.0f;

  Line() = default;
  Line(float a, float b) : x1(a < b ? a : b), x2(a < b ? b : a) {}
  bool operator==(const Line&) const = default;
};

class Swing {
 public:
  // Half the length of a baseline: a striker's centre may stand from -2.8 to 2.8.
  static constexpr float kHalfLength = 2.8f;

  // The whole baseline [-2.8, 2.8].
  Swing() : lines{Line(-kHalfLength, kHalfLength)} {}
  // A copy of another swing's intervals; the whole baseline when there is none.
  explicit Swing(const Swing* other) : Swing() {
    if (other != nullptr) lines = other->lines;
  }

  std::vector<Line> lines;  // in order, disjoint

  // The smallest x1 (the largest float when empty) and the largest x2
  // (minus the largest float when empty).
  float Left() const;
  float Right() const;

  // Removes the interval between the two values from every free interval.
  void Sub(float x1, float x2) { Sub(Line(x1, x2)); }
  void Sub(Line subLine);

  // "x1-x2 " per interval, for logs and test messages.
  std::string ToString() const;
};
