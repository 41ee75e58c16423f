#pragma once
// The language chooser of the home settings: a field showing the current
// language ("English" or "हिंदी") with its flag, and a drop-down of the two.
// Opening the drop-down marks the current row (its flag, a white
// background); choosing a row selects that language and closes it. A tap
// that both starts and ends outside the chooser closes it too; a press that
// started inside keeps it open.

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class LanguagePanel : public engine::Component {
 public:
  static constexpr int kEnglish = 0;
  static constexpr int kHindi = 19;

  static LanguagePanel& Build(engine::Node& parent, engine::Vector2 position);

  engine::Text* selectText = nullptr;
  engine::Node* panel = nullptr;  // the drop-down
  engine::Image* img = nullptr;   // the field's flag
  engine::Node* flags[2] = {};    // row flags: English, Hindi
  engine::Image* bgs[2] = {};     // row backgrounds
  engine::Node* blocker = nullptr;

  void OnFieldClick();
  void OnChoose(int language);
  void Close();
  bool IsOpen() const;
  // Shows the current language in the field.
  void Refresh();
  // The language the field shows.
  int Shown() const { return shown_; }

 protected:
  void OnEnable() override;

 private:
  // Wires the buttons once Build has set the fields.
  void Connect();
  void MarkRows();
  void ShowLanguage(int language);

  int shown_ = kEnglish;
};
