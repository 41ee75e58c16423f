#pragma once
// A one-line text entry. A press on it takes the keyboard focus; while
// focused it receives typed text and backspace and shows a blinking caret.
// Enter, a press elsewhere or disabling ends the edit (onEndEdit). The
// placeholder node is shown while the text is empty.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Signal.h"

namespace engine {

class Text;

class InputField : public Component, public PointerDownHandler, public TextInputHandler {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& String() const { return text_; }
  // Cut to the character limit; notifies when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // Code points; 0 = no limit.
  std::size_t CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(std::size_t limit);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // The text that shows the value, and the node shown while it is empty.
  void SetTextComponent(Text* text);
  void SetPlaceholder(Node* placeholder);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnTextInput(const std::string& utf8) override;
  void OnBackspace() override;
  void OnEnter() override;
  void OnFocusLost() override;
  Node& FocusNode() const override { return GetNode(); }

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override { Unfocus(); }

 private:
  void Set(std::string text, bool notify);
  void Show();

  std::string text_;
  std::size_t characterLimit_ = 0;
  bool interactable_ = true;
  Text* textComponent_ = nullptr;
  std::weak_ptr<void> textLife_;
  Node* placeholder_ = nullptr;
  std::weak_ptr<void> placeholderLife_;
  float caretClock_ = 0.0f;
};

}  // namespace engine
