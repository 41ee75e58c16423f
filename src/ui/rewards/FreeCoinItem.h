#pragma once
// One slot of the free-coin ladder's popup (FreeCoinPopup): its button, the
// shade laid over it while it cannot be taken, and the icon the coins fly
// from. The base shows nothing of its own; the timed gift (FreeCoinTime)
// adds its countdown face, a video slot (FreeCoinAD) its taken mark. The
// popup builds the nodes and sets the handles.

#include "engine/scene/Behaviour.h"
#include "engine/time/DeviceClock.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class FreeCoinItem : public engine::Behaviour {
 public:
  int index = 0;
  engine::Button* btn = nullptr;
  engine::Node* mask = nullptr;
  engine::Node* iconRt = nullptr;

  // Which of the Init forms a slot uses is its own; the base ignores them all.
  virtual void Init() {}
  virtual void Init(const engine::DateTime& end) { (void)end; }
  virtual void Init(bool collect) { (void)collect; }
  virtual void Init(bool collect, bool last) {
    (void)collect;
    (void)last;
  }
  // "Tiktok": once a second while the popup is shown.
  virtual void OnTiktok() {}
  virtual void SetUpdate(const engine::DateTime& end) { (void)end; }

 protected:
  void ShowButton(bool shown);
};

// Slot 0, the timed gift: its button while it is offered, otherwise the
// countdown face with the time left as "HH:MM:SS" (the hours counting whole
// days), which gives way to the button when the time is up.
class FreeCoinTime : public FreeCoinItem {
 public:
  engine::Node* timeBtn = nullptr;
  engine::Text* time = nullptr;

  void Init(const engine::DateTime& end) override;
  void OnTiktok() override;
  void SetUpdate(const engine::DateTime& end) override { Init(end); }
  bool Counting() const { return counting_; }

 private:
  void ShowTime();

  engine::DateTime end_;
  bool counting_ = false;
};

// Slots 1 to 4, by reward video: taken (shade and taken mark, no button),
// offered (button), or waiting for the slot before it (button under the
// shade).
class FreeCoinAD : public FreeCoinItem {
 public:
  engine::Node* collected = nullptr;

  // `collect`: this slot is taken today; `last`: the slot before it is
  // taken (always true for the first video slot).
  void Init(bool collect, bool last) override;
};
