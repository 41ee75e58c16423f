/*
 * Converts between a list of pieces and the semicolon-separated layout text, in both directions.
 * Writing flattens each piece into four fields, and the overload taking live balls first reduces
 * them to configs, so both share one format. Reading trims the text, splits it into fields, then
 * takes them four at a time, checking each group against the limits and the groups accepted before
 * it. The first bad group ends the parse with an error and no pieces.
 */
#include "game/table/LayoutText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/ShareClass.h"
#include "engine/base/ParseNumber.h"
#include "game/table/TablePhysics.h"
#include "engine/base/ShortestNumber.h"

namespace {

void AppendNumber(std::string& out, float value) {
  // Shortest text that reads back to the same float, whatever the locale.
  out += engine::ShortestText(value);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Resting pieces press into each other by a few thousandths (the physics'
// contact slop), so a layout saved from a real table must still load.
constexpr float kTouchingTolerance = 0.02f;
// With touching pieces 0.56 apart this comes to 0.54, so centres 0.55 apart still load and 0.53 is
// refused.
constexpr float kMinCentreDistance = 2.0f * table_physics::kPieceRadius - kTouchingTolerance;
// Pieces lie on the board; z is kept only for the text's shape.
constexpr float kMaxAbsZ = 1.0f;

std::string Number(float value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

// Any value other than 0 or 1 reads as white, so the type must be range-checked first.
const char* KindName(long long type) { return type == 0 ? "queen" : type == 1 ? "black piece" : "white piece"; }
// Parsing stops at the first surplus piece, so the count is 2 for a queen and 10 for a colour,
// both within the table.
const char* Ordinal(int n) {
  static const char* const names[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh",
                                      "eighth", "ninth", "tenth"};
  return n >= 1 && n <= 10 ? names[n - 1] : "further";
}

// Rejoins the trimmed fields, so the quoted group can differ from the input in its spacing.
std::string Quote(const std::vector<std::string_view>& group) {
  std::string text;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (i > 0) text += ';';
    text += group[i];
  }
  return "\"" + text + "\"";
}

}  // namespace

std::string FormatLayout(const std::vector<BallConfig>& configs) {
  std::string out;
  for (const BallConfig& config : configs) {
    // Each piece writes at least its type digit, so an empty string marks the first piece.
    if (!out.empty()) out += ';';
    out += std::to_string(static_cast<int>(config.type));
    for (float value : {config.pos.x, config.pos.y, config.pos.z}) {
      out += ';';
      AppendNumber(out, value);
    }
  }
  return out;
}

std::string FormatLayout(const std::vector<Ball*>& balls) {
  std::vector<BallConfig> configs;
  configs.reserve(balls.size());
  for (const Ball* ball : balls)
    if (ball != nullptr) configs.push_back({ball->type, ball->LocalPosition()});
  return FormatLayout(configs);
}

LayoutParseResult ParseLayout(std::string_view text) {
  LayoutParseResult result;
  text = Trim(text);
  if (text.empty()) return result;
  // Drops one separator only: "0;0;0;0;;" still leaves an empty fifth field, which fails as an
  // incomplete group 2.
  if (text.back() == ';') text.remove_suffix(1);

  // These are views into the caller's text, which must outlive the parse; nothing in the result
  // refers to it.
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(';', start);
    fields.push_back(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  // What one board holds of each kind: the queen, nine black, nine white.
  constexpr std::array<int, 3> kMaxOfKind = {1, 9, 9};
  std::array<int, 3> ofKind = {};
  // The example "0;0;0;0;2;0;0.5824;0" gives eight fields, so first is 0 then 4 while group is 1
  // then 2.
  for (std::size_t first = 0, group = 1; first < fields.size(); first += 4, ++group) {
    const std::vector<std::string_view> parts(fields.begin() + static_cast<std::ptrdiff_t>(first),
                                              fields.begin() + static_cast<std::ptrdiff_t>(std::min(first + 4, fields.size())));
    // Empties the configs gathered so far, so a failed parse never hands over part of a board.
    const auto fail = [&](const std::string& why) {
      result.configs.clear();
      result.error = "layout group " + std::to_string(group) + " " + Quote(parts) + ": " + why;
      return result;
    };
    if (parts.size() < 4) return fail("needs four fields (type;x;y;z), has " + std::to_string(parts.size()));
    long long type = 0;
    if (!engine::ParseInt(std::string(parts[0]), type)) return fail("the type is no whole number");
    if (type < 0 || type > 2) return fail("the type must be 0 (Queen), 1 (Black) or 2 (White)");
    engine::Vector3 pos;
    float* axes[] = {&pos.x, &pos.y, &pos.z};
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      if (!engine::ParseFloat(std::string(parts[static_cast<std::size_t>(i) + 1]), *axes[i]))
        return fail(std::string(names[i]) + " is no number");
    if (pos.x < ShareClass::CarromLimitXMin || pos.x > ShareClass::CarromLimitXMax ||
        pos.y < ShareClass::CarromLimitYMin || pos.y > ShareClass::CarromLimitYMax)
      return fail("the position lies outside the field: a piece centre stays within x -4.815..4.815 and y "
                  "-4.815..4.785, inside the cushions");
    if (std::fabs(pos.z) > kMaxAbsZ) return fail("z is " + Number(pos.z) + ", off the board (at most 1 either side)");
    // The type check above keeps this index inside the three counters.
    int& count = ofKind[static_cast<std::size_t>(type)];
    if (++count > kMaxOfKind[static_cast<std::size_t>(type)])
      return fail(std::string("a ") + Ordinal(count) + " " + KindName(type) + ": a board holds " +
                  (type == 0 ? "one queen" : "nine of each colour"));
    // Each accepted group adds exactly one config, so index other is group other + 1 in the
    // message.
    for (std::size_t other = 0; other < result.configs.size(); ++other) {
      const engine::Vector3 at = result.configs[other].pos;
      const float apart = engine::Vector2::Distance({pos.x, pos.y}, {at.x, at.y});
      if (apart < kMinCentreDistance)
        return fail("overlaps group " + std::to_string(other + 1) + " (centres " + Number(apart) +
                    " apart; touching pieces are 0.56 apart)");
    }
    // The z field is checked but not kept; every loaded piece lies at height 0.
    result.configs.push_back({static_cast<BallType>(type), {pos.x, pos.y, 0.0f}});
  }
  return result;
}
