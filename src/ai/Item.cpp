#include "ai/Item.h"

#include "ai/Ball.h"
#include "ai/Hole.h"
#include "core/ShareClass.h"
#include "game/Ball.h"
#include "game/Hole.h"

namespace AILogic {

// A piece's node hangs under the board's piece root, so its world position
// is its board-local one shifted by the board's offset.
Item::Item(const ::Ball& live) : pos(live.LocalPosition() + ShareClass::BoardOffset), local(live.LocalPosition()) {}

Item::Item(const ::Hole& live) : pos(live.WorldPosition()), local(live.LocalPosition()) {}

Item Item::AtLocal(engine::Vector3 localPos) { return Item(localPos + ShareClass::BoardOffset, localPos); }

std::shared_ptr<Ball> Ball::AtLocal(BallType ballType, int ballIndex, engine::Vector3 localPos) {
  return std::make_shared<Ball>(localPos + ShareClass::BoardOffset, localPos, ballType, ballIndex);
}

std::shared_ptr<Hole> Hole::AtLocal(int holeIndex, engine::Vector3 localPos) {
  return std::make_shared<Hole>(localPos + ShareClass::BoardOffset, localPos, holeIndex);
}

}  // namespace AILogic
