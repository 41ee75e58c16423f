/*
 * Switches the faces of the ladder's slots from the state the popup passes to Init, skipping
 * optional handles that are null.
 */
#include "ui/rewards/FreeCoinItem.h"

#include "core/Tool.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"

void FreeCoinItem::ShowButton(bool shown) {
  if (btn != nullptr) btn->GetNode().SetActive(shown);
}

void FreeCoinTime::Init(const engine::DateTime& end) {
  end_ = end;
  const std::int64_t left = end.ToSeconds() - engine::DeviceTime().Now().ToSeconds();
  counting_ = left > 0;
  ShowButton(!counting_);
  if (timeBtn != nullptr) timeBtn->SetActive(counting_);
  if (mask != nullptr) mask->SetActive(false);
  if (counting_) ShowTime();
}

void FreeCoinTime::OnTiktok() {
  if (!counting_) return;
  ShowTime();
}

void FreeCoinTime::ShowTime() {
  bool done = false;
  const std::string text = Tool::CountDownString(end_, done);
  // At zero, Init runs again with the same end time and swaps the countdown for the button.
  if (done) {
    Init(end_);
    return;
  }
  if (time != nullptr) time->SetText(text);
}

void FreeCoinAD::Init(bool collect, bool last) {
  ShowButton(!collect);
  if (collected != nullptr) collected->SetActive(collect);
  // The shade is off only for an offered slot, (false, true); both taken (true, true) and waiting
  // (false, false) are shaded.
  if (mask != nullptr) mask->SetActive(collect || !last);
}
