/*
 * Builds a language field with a drop-down and keeps the field, the row marks and the stored
 * language in step. Build creates the nodes first, then adds the component, fills its public
 * pointers and calls Connect, which adds the click listeners and closes the drop-down. After that
 * shown_ is the state the display is drawn from: ShowLanguage sets it and MarkRows reads it. The
 * drop-down and the full-screen blocker open and close together.
 */
#include "ui/popups/LanguagePanel.h"

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// Any id other than kHindi is named English, and FlagPicture makes the same choice, so name and
// flag agree.
const char* LanguageName(int language) { return language == LanguagePanel::kHindi ? "हिंदी" : "English"; }
const char* FlagPicture(int language) {
  return language == LanguagePanel::kHindi ? "Sprites/Home/FlagHindi" : "Sprites/Home/FlagEnglish";
}

// The tap catcher around an open drop-down: a click on it (press and
// release both on it, so both outside the chooser) closes the drop-down.
class OutsideTap : public engine::Component, public engine::PointerClickHandler {
 public:
  explicit OutsideTap(LanguagePanel& owner) : owner_(owner) {}
  void OnPointerClick(const engine::PointerEvent& event) override {
    (void)event;
    owner_.Close();
  }

 private:
  // The catcher sits on a child node of the chooser's own root, so the chooser is there for it to
  // call.
  LanguagePanel& owner_;
};

constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kWhite{1, 1, 1, 0.92f};

}  // namespace

LanguagePanel& LanguagePanel::Build(Node& parent, engine::Vector2 position) {
  Node& root = parent.AddChild("Language");
  root.SetLocalPosition(position);
  root.SetSize({600, 110});

  Node& blockerNode = root.AddChild("Blocker");
  // Far larger than the chooser itself, so that clicks anywhere around it land here. The image is
  // fully transparent: it is there for the pointer, not for the eye.
  blockerNode.SetSize({6000, 6000});
  blockerNode.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});

  engine::Button& field = ui_parts::AddPictureButton(root, "Field", "Sprites/Home/Field", {0, 0}, {600, 110});
  engine::Image& flag = ui_parts::AddPicture(field.GetNode(), "Flag", FlagPicture(kEnglish), {-220, 0}, {96, 64});
  engine::Text& name =
      ui_parts::AddPlainLabel(field.GetNode(), "Name", "English", {20, 0}, {340, 64}, 40, ui_parts::kInk, true);
  name.SetOutline(std::nullopt);
  ui_parts::AddPicture(field.GetNode(), "Arrow", "Sprites/Home/DropArrow", {240, 0}, {56, 56});

  Node& drop = root.AddChild("Dropdown");
  drop.SetLocalPosition({0, -175});
  drop.SetSize({600, 240});
  drop.AddComponent<engine::Image>("Sprites/Home/Dropdown");
  const int languages[2] = {kEnglish, kHindi};
  const char* rowNames[2] = {"English", "Hindi"};
  for (int i = 0; i < 2; ++i) {
    Node& row = drop.AddChild(rowNames[i]);
    // The row centres are at 55 and -55; with rows 100 high this leaves a gap of 10 between them.
    row.SetLocalPosition({0, 55.0f - 110.0f * static_cast<float>(i)});
    row.SetSize({570, 100});
    // The image stays on the row even while it is clear, since MarkRows turns it into the white
    // background by changing its colour.
    row.AddComponent<engine::Image>().SetColor(kClear);
    row.AddComponent<engine::Button>();
    ui_parts::AddPicture(row, "Flag", FlagPicture(languages[i]), {-220, 0}, {90, 60});
    engine::Text& label =
        ui_parts::AddPlainLabel(row, "Label", LanguageName(languages[i]), {20, 0}, {340, 60}, 38, ui_parts::kInk, true);
    label.SetOutline(std::nullopt);
  }

  // Adding the component can already trigger OnEnable, while its pointers are still null; OnEnable
  // returns early in that case.
  LanguagePanel& chooser = root.AddComponent<LanguagePanel>();
  chooser.selectText = &name;
  chooser.panel = &drop;
  chooser.img = &flag;
  chooser.blocker = &blockerNode;
  for (int i = 0; i < 2; ++i) {
    Node& row = *drop.Find(rowNames[i]);
    // Index 0 is English and 1 is Hindi, in the order of rowNames. MarkRows relies on this order.
    chooser.flags[i] = row.Find("Flag");
    chooser.bgs[i] = row.GetComponent<engine::Image>();
  }
  blockerNode.AddComponent<OutsideTap>(chooser);
  // Must come after the pointers are set, because Connect ends with Close, which uses panel and
  // blocker unchecked.
  chooser.Connect();
  return chooser;
}

void LanguagePanel::Connect() {
  Node& root = GetNode();
  root.Find("Field")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnFieldClick(); });
  root.Find("Dropdown/English")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnChoose(kEnglish); });
  root.Find("Dropdown/Hindi")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnChoose(kHindi); });
  Close();
}

void LanguagePanel::OnEnable() {
  if (panel == nullptr) return;  // enabled while Build still sets it up
  // A drop-down left open when the chooser was switched off does not reappear, and the language is
  // read afresh in case it changed meanwhile.
  Close();
  Refresh();
}

bool LanguagePanel::IsOpen() const { return panel->ActiveSelf(); }

void LanguagePanel::Refresh() { ShowLanguage(app_services::CurrentLanguage()); }

void LanguagePanel::ShowLanguage(int language) {
  // Reduces the id to one of the two supported values: 19 stays 19, while 5, for example, becomes
  // 0.
  shown_ = language == kHindi ? kHindi : kEnglish;
  selectText->SetText(LanguageName(shown_));
  img->SetPath(FlagPicture(shown_));
}

// Marks the row of shown_, so ShowLanguage has to run first. With Hindi shown, row 0 loses its
// flag and background and row 1 gets them.
void LanguagePanel::MarkRows() {
  const bool hindi = shown_ == kHindi;
  flags[0]->SetActive(!hindi);
  flags[1]->SetActive(hindi);
  bgs[0]->SetColor(hindi ? kClear : kWhite);
  bgs[1]->SetColor(hindi ? kWhite : kClear);
}

void LanguagePanel::OnFieldClick() {
  app_services::PlayUiClick(0);
  if (IsOpen()) {
    Close();
    return;
  }
  // The rows are marked just before they become visible, since Refresh changes only the field and
  // leaves them as they were.
  MarkRows();
  panel->SetActive(true);
  blocker->SetActive(true);
}

void LanguagePanel::OnChoose(int language) {
  app_services::PlayUiClick(1);
  // Comes before MarkRows, which would otherwise mark the row of the previous language.
  ShowLanguage(language);
  app_services::SetLanguage(language);
  MarkRows();
  Close();
}

void LanguagePanel::Close() {
  panel->SetActive(false);
  // Has to follow the drop-down: a blocker left active would go on catching clicks meant for the
  // screen around the chooser.
  blocker->SetActive(false);
}
