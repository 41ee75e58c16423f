/*
 * Turns the --state text into a ShotState and puts that state on a table in separate steps.
 * ParseShotState judges the text alone, since it knows neither mode nor layout. FitLayout then
 * checks the result against both and may drop the queen from the layout, so it has to run before a
 * table is built from that layout. Apply writes scores, holds and records into the two Role
 * objects of a GameLogic that exists already. QueenStateName goes the other way and reads a
 * table's queen back as one of the words the parser accepts.
 */
#include "ShotState.h"

#include <algorithm>
#include <map>

#include "SimArgs.h"
#include "engine/base/ParseNumber.h"
#include "game/BallConfig.h"
#include "game/GameLogic.h"
#include "game/rules/FreestyleLogic.h"

namespace {

// Built on the first call and returned by reference, so the find and end iterators that
// ParseShotState compares belong to the same map.
const std::map<std::string, QueenState>& QueenNames() {
  static const std::map<std::string, QueenState> names = {
      {"on", QueenState::On},
      {"off", QueenState::Off},
      {"pending-player", QueenState::PendingPlayer},
      {"pending-ai", QueenState::PendingAi},
      {"covered-player", QueenState::CoveredPlayer},
      {"covered-ai", QueenState::CoveredAi},
  };
  return names;
}

UsageError Bad(const std::string& part, const std::string& why) {
  return UsageError("--state: '" + part + "' " + why);
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result holds at least one element. The callers decide what an empty piece means:
// ParseShotState skips it, Record refuses it.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

int Score(const std::string& part, const std::string& text) {
  long long value = 0;
  // The range is checked on the long long, so the cast to int below cannot lose anything; 0 and
  // 1000 are both accepted.
  if (!engine::ParseInt(text, value) || value < 0 || value > 1000)
    throw Bad(part, "needs two whole numbers from 0 to 1000");
  return static_cast<int>(value);
}

std::vector<BallType> Record(const std::string& part, const std::string& text) {
  std::vector<BallType> record;
  // Has to come before Split, which would return one empty piece that the loop refuses. So
  // "scored-ai=" is a valid empty record, while "white," throws over the empty piece after its
  // comma.
  if (text.empty()) return record;
  for (const std::string& piece : Split(text, ',')) {
    if (piece == "white")
      record.push_back(BallType::White);
    else if (piece == "black")
      record.push_back(BallType::Black);
    else
      throw Bad(part, "lists '" + piece + "': a record holds white and black (a covered queen comes from queen=)");
  }
  return record;
}

// Pending and covered queens count as off the board too, not just QueenState::Off.
bool QueenOffBoard(QueenState q) { return q != QueenState::On; }

int RecordPoints(const std::vector<BallType>& record, bool coveredQueen) {
  // The parsed record never contains the queen, so her points come in through the flag.
  int points = coveredQueen ? FreestyleLogic::kQueenScore : 0;
  for (BallType type : record) points += FreestyleLogic::GetBallScore(type);
  return points;
}

}  // namespace

ShotState ParseShotState(const std::string& text) {
  ShotState state;
  std::map<std::string, bool> seen;
  for (const std::string& part : Split(text, ';')) {
    if (part.empty()) continue;  // "a;;b" and a trailing ";"
    const auto eq = part.find('=');
    if (eq == std::string::npos) throw Bad(part, "is not KEY=VALUE");
    // Only the first "=" separates, so "queen=on=off" has the value "on=off" and fails the lookup
    // below.
    const std::string key = part.substr(0, eq), value = part.substr(eq + 1);
    // The lookup adds a new key as false, so its first use passes; a second use throws even when
    // it gives the same value.
    if (seen[key]) throw Bad(part, "repeats " + key);
    seen[key] = true;
    if (key == "scores") {
      const auto numbers = Split(value, ',');
      // The count is checked before numbers[1] is read, as "scores=5" yields a single piece.
      if (numbers.size() != 2) throw Bad(part, "needs two whole numbers from 0 to 1000");
      state.playerScore = Score(part, numbers[0]);
      state.aiScore = Score(part, numbers[1]);
    } else if (key == "queen") {
      const auto it = QueenNames().find(value);
      if (it == QueenNames().end())
        throw Bad(part, "is none of on, off, pending-player, pending-ai, covered-player, covered-ai");
      state.queen = it->second;
    } else if (key == "scored-player") {
      state.scoredPlayer = Record(part, value);
    } else if (key == "scored-ai") {
      state.scoredAi = Record(part, value);
    } else {
      throw Bad(part, "has an unknown key (scores, queen, scored-player, scored-ai)");
    }
  }
  return state;
}

void ShotState::FitLayout(Mode mode, bool ownLayout, std::vector<BallConfig>& layout) const {
  // Stands before the return for a missing queen, so that records in a wrong mode are refused
  // whether or not queen= was given.
  if (mode != Mode::Freestyle && (!scoredPlayer.empty() || !scoredAi.empty()))
    throw UsageError("--state: scored-player and scored-ai are Freestyle's records; other modes keep none");
  if (!queen) return;
  if (mode == Mode::DiscPool) throw UsageError("--state: Disc Pool has no queen");
  const auto isQueen = [](const BallConfig& c) { return c.type == BallType::Queen; };
  const bool layoutHasQueen = std::any_of(layout.begin(), layout.end(), isQueen);
  if (!QueenOffBoard(*queen)) {
    if (!layoutHasQueen) throw UsageError("--state: queen=on, but the layout has no queen");
    return;
  }
  // A queen that is off the board agrees with a layout without one, the caller's own included.
  // Past this line the two disagree: the caller's layout is refused, any other is edited.
  if (!layoutHasQueen) return;
  if (ownLayout) throw UsageError("--state: the queen is off the board, but the layout puts it on");
  std::erase_if(layout, isQueen);
}

void ShotState::Apply(GameLogic& logic, Mode mode) const {
  Role& player = logic.matchInfo.player;
  Role& ai = logic.matchInfo.ai;
  // Without queen= no side gets a hold, the same as for queen=on.
  const QueenState q = queen.value_or(QueenState::On);
  // The records go in before the holds, because an assignment after GetQueen would wipe out the
  // queen it put at the head.
  player.goalList = scoredPlayer;
  ai.goalList = scoredAi;
  // Holds are set as the rules leave them; GetQueen also heads the record
  // with the queen, as a cover does.
  const auto hold = [](Role& role, bool pending, bool covered) {
    if (!pending && !covered) return;
    role.queenLock = true;
    if (covered) role.GetQueen();
  };
  hold(player, q == QueenState::PendingPlayer, q == QueenState::CoveredPlayer);
  hold(ai, q == QueenState::PendingAi, q == QueenState::CoveredAi);
  if (mode == Mode::Freestyle) {
    // Points from the records come first and explicit scores replace them below. With
    // "scored-player=white,white;queen=covered-player" the player gets kQueenScore plus twice the
    // score of a white; adding "scores=30,10" makes it 30 to 10. The optionals are tested for
    // presence, so a given 0 replaces the points as well.
    player.score = RecordPoints(scoredPlayer, q == QueenState::CoveredPlayer);
    ai.score = RecordPoints(scoredAi, q == QueenState::CoveredAi);
  }
  if (playerScore) player.score = *playerScore;
  if (aiScore) ai.score = *aiScore;
}

const char* QueenStateName(const GameLogic& logic) {
  const Role& player = logic.matchInfo.player;
  const Role& ai = logic.matchInfo.ai;
  // The order of the tests decides: a queen on the table wins over both sides' flags, and a side
  // with both queenLock and queen set is reported as pending, not covered.
  if (GameLogic::queen != nullptr) return "on";
  if (player.queenLock) return "pending-player";
  if (ai.queenLock) return "pending-ai";
  if (player.queen) return "covered-player";
  if (ai.queen) return "covered-ai";
  return "off";
}
