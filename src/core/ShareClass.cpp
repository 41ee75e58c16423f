/*
 * Holds the match settings and board geometry that the game shares as static values, along with
 * fixed stake, equipment and upgrade tables. The settings are plain globals with no link between
 * them, so code that changes one of a related group must change the others. SetBoardOffset does
 * this for the offset and the striker limits, and Reset returns the changeable values to their
 * starting state.
 */
#include "core/ShareClass.h"

#include "engine/base/ProcessReset.h"

Mode ShareClass::mode = Mode::Carrom;
// The index, amount and text describe one stake: entry 0 of the two tables below is 400 and "400".
int ShareClass::pledgeIndex = 0;
int ShareClass::pledge = 400;
std::string ShareClass::pledgeStr = "400";
bool ShareClass::sixBall = false;
bool ShareClass::isPractice = false;
bool ShareClass::isTest = false;
engine::Vector2 ShareClass::screenSize{1080.0f, 1920.0f};
bool ShareClass::CloseIO = false;
engine::Vector3 ShareClass::BoardOffset{0.0f, 0.5f, 0.0f};
// The limits start without the 0.5 of BoardOffset; SetBoardOffset is what adds an offset to them.
float ShareClass::StrikerLimitXMin = ShareClass::kStrikerLimitXMinBase;
float ShareClass::StrikerLimitXMax = ShareClass::kStrikerLimitXMaxBase;
float ShareClass::StrikerLimitYMin = ShareClass::kStrikerLimitYMinBase;
float ShareClass::StrikerLimitYMax = ShareClass::kStrikerLimitYMaxBase;
int ShareClass::Gap = 0;

// Parallel to pledgeStrs by index: entry 4 is 10000 here and "10K" there. A change to one table
// needs the same change in the other.
const std::array<int, ShareClass::kPledgeTiers> ShareClass::pledges = {
    400, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000};
const std::array<std::string, ShareClass::kPledgeTiers> ShareClass::pledgeStrs = {
    "400", "1K", "2K", "5K", "10K", "20K", "50K", "100K", "200K", "500K", "1M", "2M"};

// Each superior and normal pair splits its numbers without gap or overlap: strikers 0 to 35, pucks
// 0 to 22, halos 0 to 14. A new number belongs in exactly one list.
const std::vector<int> ShareClass::SuperiorStriker = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 17, 21, 22, 24, 33};
const std::vector<int> ShareClass::NormalStriker = {0,  1,  2,  7,  14, 15, 16, 18, 19, 20, 23,
                                                    25, 26, 27, 28, 29, 30, 31, 32, 34, 35};
const std::vector<int> ShareClass::SuperiorPuck = {2, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 17, 19, 20};
const std::vector<int> ShareClass::NormalPuck = {0, 1, 3, 7, 13, 16, 18, 21, 22};
const std::vector<int> ShareClass::SuperiorHalo = {1, 3, 4, 5, 7, 10, 11, 12, 13, 14};
const std::vector<int> ShareClass::NormalHalo = {0, 2, 6, 8, 9};

namespace {

// Runs of equal values, written out as the card tables are usually quoted.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
  // {12, 1}, {14, 2} expands to 12, 14, 14.
  std::vector<int> table;
  for (const auto& [value, times] : runs) table.insert(table.end(), static_cast<std::size_t>(times), value);
  return table;
}

// Runs during static initialisation, so no caller has to register the reset.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("core.ShareClass", [] { ShareClass::Reset(); });
  return true;
}();

}  // namespace

int ShareClass::UpgradeExp(int level) {
  // Below the cap the cost grows by 25 a level, for example 100 at level 1 and 125 at level 2.
  if (level >= kMaxLevel) return 9999;
  return 25 * level + 75;
}

const std::vector<int>& ShareClass::UpgradeExp(Quality quality) {
  // The Standard table is one entry shorter: Standard strikers allow one
  // upgrade fewer (MaxLv at most 25 against 26).
  static const std::vector<int> standard = Runs({{12, 1}, {14, 2}, {18, 3}, {24, 4}, {32, 5}, {40, 6}, {50, 6}});
  // The run lengths add up to 28 here and in the next two tables, against 27 for Standard.
  static const std::vector<int> rare = Runs({{15, 1}, {16, 1}, {19, 2}, {24, 3}, {31, 4}, {40, 5}, {51, 6}, {64, 6}});
  static const std::vector<int> epic =
      Runs({{8, 1}, {10, 2}, {12, 2}, {15, 3}, {18, 3}, {22, 4}, {26, 4}, {31, 5}, {36, 4}});
  static const std::vector<int> legend = Runs({{12, 1}, {13, 2}, {16, 3}, {21, 4}, {28, 5}, {37, 6}, {48, 7}});
  switch (quality) {
    case Quality::Standard: return standard;
    case Quality::Rare: return rare;
    case Quality::Epic: return epic;
    case Quality::Legend: return legend;
  }
  // Reached only by a number outside the enum.
  return standard;
}

void ShareClass::SetBoardOffset(engine::Vector3 offset) {
  BoardOffset = offset;
  // Computed from the base values, not the current limits, so repeated calls do not add up. An
  // offset of 0.5 in y raises both y limits by 0.5.
  StrikerLimitXMin = kStrikerLimitXMinBase + offset.x;
  StrikerLimitXMax = kStrikerLimitXMaxBase + offset.x;
  StrikerLimitYMin = kStrikerLimitYMinBase + offset.y;
  StrikerLimitYMax = kStrikerLimitYMaxBase + offset.y;
}

// Repeats the initial values given at the top; a new changeable member has to be added in both
// places.
void ShareClass::Reset() {
  (void)kResetRegistered;
  mode = Mode::Carrom;
  pledgeIndex = 0;
  pledge = 400;
  pledgeStr = "400";
  sixBall = false;
  isPractice = false;
  isTest = false;
  screenSize = {1080.0f, 1920.0f};
  CloseIO = false;
  // The limits start at their base values, as before any table existed.
  BoardOffset = {0.0f, 0.5f, 0.0f};
  StrikerLimitXMin = kStrikerLimitXMinBase;
  StrikerLimitXMax = kStrikerLimitXMaxBase;
  StrikerLimitYMin = kStrikerLimitYMinBase;
  StrikerLimitYMax = kStrikerLimitYMaxBase;
  Gap = 0;
}
