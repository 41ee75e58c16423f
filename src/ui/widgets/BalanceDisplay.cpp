/*
 * Shows one balance and counts it up while widgets fly to its icon. showNum is the number being
 * headed for and shown_ the one in the text. OnFlyAnim opens a flight that splits an amount among
 * its widgets, Arrive adds each part on landing, and OnBalanceChange overrides the count with a
 * new balance. flights_ holds the amounts still open, inFlight_ the widgets still moving, and
 * StopFlights clears both when the display is disabled or destroyed.
 */
#include "ui/widgets/BalanceDisplay.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/SaturatingInt.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/node/Transform2D.h"
#include "ui/AppServices.h"
#include "ui/common/PathMotion.h"
#include "ui/common/ScriptExpand.h"
#include "ui/popup/PopupManager.h"
#include "ui/prefabs/FlyWidgets.h"
#include "ui/widgets/UiParts.h"

namespace {

const char* ChangeEvent(BalanceDisplay::Kind kind) { return kind == BalanceDisplay::Kind::Coin ? "CoinChange" : "GemChange"; }
const char* FlyEvent(BalanceDisplay::Kind kind) { return kind == BalanceDisplay::Kind::Coin ? "FlyCoinAnim" : "FlyGemAnim"; }

}  // namespace

// The icon and the plus sit 30 inside the ends. A width of 300 puts them at -120 and 120 and
// leaves the number 170.
BalanceDisplay& BalanceDisplay::Build(engine::Node& parent, Kind kind, engine::Vector2 position, float width) {
  engine::Node& node = parent.AddChild(kind == Kind::Coin ? "Coins" : "Gems");
  node.SetLocalPosition(position);
  node.SetSize({width, 76});
  node.AddComponent<engine::Image>("Sprites/Home/BalancePlate");
  node.AddComponent<engine::Button>();
  engine::Image& icon = ui_parts::AddPicture(node, "Icon", kind == Kind::Coin ? "Sprites/Coin" : "Sprites/Gem",
                                             {-width / 2.0f + 30.0f, 0}, {76, 76});
  engine::Image& plus = ui_parts::AddPicture(node, "Plus", "Sprites/Home/Plus", {width / 2.0f - 30.0f, 0}, {44, 44});
  engine::Text& label = ui_parts::AddPlainLabel(node, "Amount", "0", {0, 0}, {width - 130.0f, 50}, 36, ui_parts::kGold,
                                                true);
  BalanceDisplay& display = node.AddComponent<BalanceDisplay>(kind);
  display.text = &label;
  display.iconRt = &icon.GetNode();
  display.add = &plus.GetNode();
  // Replaces the "0" once the text pointer is set.
  display.Refresh();
  return display;
}

void BalanceDisplay::Awake() {
  GetNode().GetComponent<engine::Button>()->onClick.AddListener([this] { OnJumpClick(); });
}

void BalanceDisplay::OnEnable() {
  Listen(true);
  Refresh();
}

void BalanceDisplay::OnDisable() {
  Listen(false);
  StopFlights();
  // The popup that asked for the lift may close while the display is away.
  highlightMG_ = false;
  // After StopFlights, because UpdateLayer lowers the display only when no flight is left.
  UpdateLayer();
}

void BalanceDisplay::OnDestroy() {
  Listen(false);
  StopFlights();
}

void BalanceDisplay::Listen(bool on) {
  // Makes repeated calls harmless, as when OnDestroy follows OnDisable.
  if (on == listening_) return;
  listening_ = on;
  // Built once for both branches, so that what is removed matches what was added.
  const EventCallback<int> change(this, &BalanceDisplay::OnBalanceChange);
  const EventCallback<bool> highlight(this, &BalanceDisplay::OnHighlightMG);
  const EventCallback<bool> ban(this, &BalanceDisplay::OnBanJumpStore);
  const EventCallback<EventArgs> fly(this, &BalanceDisplay::OnFlyAnim);
  const EventCallback<int> roll(this, &BalanceDisplay::OnRollCoinAnim);
  if (on) {
    EventManager::StartListening(ChangeEvent(kind), change);
    EventManager::StartListening("HighlightMG", highlight);
    EventManager::StartListening("BanJumpStore", ban);
    EventManager::StartListening(FlyEvent(kind), fly);
    if (kind == Kind::Coin) EventManager::StartListening("RollCoinAnim", roll);
  } else {
    EventManager::StopListening(ChangeEvent(kind), change);
    EventManager::StopListening("HighlightMG", highlight);
    EventManager::StopListening("BanJumpStore", ban);
    EventManager::StopListening(FlyEvent(kind), fly);
    if (kind == Kind::Coin) EventManager::StopListening("RollCoinAnim", roll);
  }
}

int BalanceDisplay::Balance() const { return kind == Kind::Coin ? GameData::Coin() : GameData::Gem(); }

void BalanceDisplay::Refresh() { OnBalanceChange(Balance()); }

void BalanceDisplay::Show(int value) {
  shown_ = value;
  if (text != nullptr) text->SetText(std::to_string(value));
}

void BalanceDisplay::OnBalanceChange(int value) {
  showNum = value;
  // The new balance already holds whatever is still flying: the widgets
  // still land, but add nothing more.
  for (const auto& flight : flights_) flight->share = flight->left = 0;
  Show(value);
}

void BalanceDisplay::OnRollCoinAnim(int amount) {
  showNum = saturating::Add(showNum, amount);
  Show(showNum);
}

void BalanceDisplay::OnFlyAnim(EventArgs args) {
  PopupManager* manager = PopupManager::Instance();
  const int amount = args.GetInt(kind == Kind::Coin ? "coin" : "gem");
  const int count = args.GetInt("count", kDefaultCount);
  const float interval = args.GetFloat("interval", kDefaultInterval);
  const float delay = kind == Kind::Gem ? args.GetFloat("delay", 0.0f) : 0.0f;
  const engine::Vector3 start = args.GetVector3("start");
  // The target moves at once, while the text follows as widgets land.
  showNum = saturating::Add(showNum, amount);
  if (count <= 0 || manager == nullptr || iconRt == nullptr) {
    // Nothing to fly: the number must not wait for arrivals that never come.
    Show(showNum);
    return;
  }

  auto flight = std::make_shared<Flight>();
  // Whole division: 25 over 10 widgets gives a share of 2. Nine landings add 18, and the 7 left
  // over belong to the last. An amount of 5 gives a share of 0, so all of it waits for the last
  // landing.
  flight->share = amount / count;
  flight->left = amount;
  flight->widgetsLeft = count;
  flights_.push_back(flight);
  UpdateLayer();
  for (int i = 0; i < count; ++i) {
    engine::Node& node = kind == Kind::Coin ? manager->GetFlyCoin() : manager->GetFlyGem();
    auto* widget = node.GetComponent<FlyWidget>();
    if (widget == nullptr) {  // not a flying widget: nothing will land
      manager->Clear(node);
      --flight->widgetsLeft;
      continue;
    }
    const engine::Node& space = *node.Parent();
    // Start and end are both turned into the local space of the widget's parent, where it moves.
    const engine::Vector2 from = space.CanvasToLocal(engine::CanvasFromWorld({start.x, start.y}));
    const engine::Vector2 to = path_motion::ToLocalOf(*iconRt, {0, 0}, space);
    // Noted before the flight starts, so Arrive has an entry to remove. The life token tells
    // StopFlights whether the node still exists.
    inFlight_.push_back({widget, node.LifeToken()});
    // Each widget starts one interval after the one before: with 10 widgets at 0.01 the last
    // leaves 0.09 after the first. The callback holds a plain this, so StopFlights must halt the
    // motion before the display goes away.
    widget->FlyChest(from, to, delay + static_cast<float>(i) * interval, [this, flight, widget] { Arrive(flight, widget); });
  }
  // No widget could fly, so Arrive will never close this flight and it is closed here.
  if (flight->widgetsLeft == 0) {
    std::erase(flights_, flight);
    Show(showNum);
    UpdateLayer();
  }
}

void BalanceDisplay::Arrive(const std::shared_ptr<Flight>& flight, FlyWidget* widget) {
  std::erase_if(inFlight_, [widget](const Flying& f) { return f.widget == widget; });
  // Every landing but the last adds one share and takes it off what is left.
  if (--flight->widgetsLeft > 0) {
    flight->left -= flight->share;
    Show(saturating::Add(shown_, flight->share));
    return;
  }
  // Removed before the test below, which asks whether other flights remain.
  std::erase(flights_, flight);
  if (flights_.empty()) {
    // All landed: end on the saved balance, whatever the senders counted.
    showNum = Balance();
    Show(showNum);
  } else {
    // Others are still flying, and the saved balance may already include their amounts, so only
    // this flight's remainder is added.
    Show(saturating::Add(shown_, flight->left));
  }
  flight->left = 0;
  UpdateLayer();
}

void BalanceDisplay::StopFlights() {
  PopupManager* manager = PopupManager::Instance();
  std::vector<Flying> flying;
  // The loop works on a list of its own, so changes to inFlight_ meanwhile cannot disturb it.
  flying.swap(inFlight_);
  for (const Flying& f : flying) {
    // The node is gone, so the widget pointer must not be used.
    if (f.life.expired()) continue;
    f.widget->StopMotion();
    // Undoes any scaling from the flight before the widget is handed back.
    f.widget->GetNode().SetLocalScale(1.0f);
    if (manager != nullptr) {
      manager->Clear(f.widget->GetNode());
    } else {
      // With no manager to take the widget back, it is only hidden.
      f.widget->GetNode().SetActive(false);
    }
  }
  // The text keeps its part-counted number. Refresh corrects it on the next OnEnable.
  flights_.clear();
}

// Reads the node's sorting order, not highlightMG_, which covers only one of the two reasons for
// raising the display.
bool BalanceDisplay::Highlighted() const { return GetNode().SortingOrder().has_value(); }

void BalanceDisplay::UpdateLayer() {
  // Either reason is enough, so the end of a flight does not lower a display that a popup asked to
  // lift, nor the other way round.
  if (highlightMG_ || !flights_.empty()) {
    script_expand::Highlight(&GetNode(), kHighlightOrder);
  } else {
    script_expand::Recover(&GetNode());
  }
}

void BalanceDisplay::OnHighlightMG(bool highlight) {
  highlightMG_ = highlight;
  UpdateLayer();
}

void BalanceDisplay::OnBanJumpStore(bool visible) {
  // True shows the plus, despite the event's name.
  if (add != nullptr) add->SetActive(visible);
}

void BalanceDisplay::OnJumpClick() {
  // A hidden plus also turns off the tap on the whole display, with no click sound.
  if (add == nullptr || !add->ActiveSelf()) return;
  app_services::PlayUiClick(0);
  EventManager::TriggerEvent(kind == Kind::Coin ? "CoinJump" : "GemJump");
}
