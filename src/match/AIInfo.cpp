/*
 * Copies the opponent's static details to whichever targets are set; an empty name is still
 * written, unlike empty picture paths.
 */
#include "match/AIInfo.h"

#include "ai/AI.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"

void AIInfo::Refresh() {
  if (avatar != nullptr && !AILogic::AI::avatar.empty()) avatar->SetPath(AILogic::AI::avatar);
  if (frame != nullptr && !AILogic::AI::frame.empty()) frame->SetPath(AILogic::AI::frame);
  if (name != nullptr) name->SetText(AILogic::AI::name);
}
