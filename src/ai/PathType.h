#pragma once
// The kinds of shot the opponent proposes. The numbers are fixed: plans are
// printed and compared by them.

enum class PathType { Straight = 0, Multiple = 1, CueMirror = 2, CarromMirror = 3, Scatter = 4, Queen = 5, Minimum = 6 };

// The enum name, as the command lines and logs write it.
constexpr const char* PathTypeName(PathType type) {
  switch (type) {
    case PathType::Straight: return "Straight";
    case PathType::Multiple: return "Multiple";
    case PathType::CueMirror: return "CueMirror";
    case PathType::CarromMirror: return "CarromMirror";
    case PathType::Scatter: return "Scatter";
    case PathType::Queen: return "Queen";
    case PathType::Minimum: return "Minimum";
  }
  return "Unknown";
}
