/*
 * Holds the edited string and mirrors it into a separate text component and placeholder node.
 * Typing, backspace and the setters all go through Set, which applies the limit, stores, redraws
 * and then notifies. Focus itself is kept by the scene tree, so the field asks the tree whether it
 * is focused instead of storing a flag.
 */
#include "engine/node/InputField.h"

#include <cmath>

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/node/Utf8.h"

namespace engine {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

// Typed text keeps printable characters only: the field is one line.
std::string Printable(const std::string& utf8) {
  std::string kept;
  // Bytes of a multi-byte UTF-8 character are 0x80 or above; without the cast they would be
  // negative where char is signed, and be dropped.
  for (char ch : utf8)
    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) kept.push_back(ch);
  return kept;
}

}  // namespace

void InputField::SetCharacterLimit(std::size_t limit) {
  characterLimit_ = limit;
  // Sends the current text through Set again, so a lower limit cuts it at once and listeners hear
  // of it only if it became shorter.
  Set(text_, true);
}

void InputField::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable_) Unfocus();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  // The field does not own the text, so this token is what lets Show skip the raw pointer once
  // that node is gone.
  textLife_ = text != nullptr ? text->GetNode().LifeToken() : std::weak_ptr<void>();
  Show();
}

void InputField::SetPlaceholder(Node* placeholder) {
  placeholder_ = placeholder;
  placeholderLife_ = placeholder != nullptr ? placeholder->LifeToken() : std::weak_ptr<void>();
  Show();
}

bool InputField::IsFocused() const { return IsAttached() && GetNode().Tree().Focused() == this; }

void InputField::Focus() {
  if (!IsActiveAndEnabled() || !interactable_ || !GetNode().InteractableInHierarchy()) return;
  caretClock_ = 0.0f;
  GetNode().Tree().SetFocus(this);
  Show();
}

void InputField::Unfocus() {
  if (IsFocused()) GetNode().Tree().ClearFocus();
}

void InputField::OnPointerDown(const PointerEvent&) { Focus(); }

void InputField::OnTextInput(const std::string& utf8) {
  std::string added = Printable(utf8);
  if (added.empty()) return;
  Set(text_ + added, true);
}

void InputField::OnBackspace() {
  std::string shorter = text_;
  if (utf8::PopBack(shorter)) Set(std::move(shorter), true);
}

void InputField::OnEnter() { Unfocus(); }

void InputField::OnFocusLost() {
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::Set(std::string text, bool notify) {
  // With a limit of 3 and "abc" stored, typing "d" is cut back to "abc", which counts as unchanged
  // and sends no notification.
  if (characterLimit_ > 0 && utf8::CodePointCount(text) > characterLimit_)
    text = std::string(utf8::Prefix(text, characterLimit_));
  bool changed = text != text_;
  text_ = std::move(text);
  caretClock_ = 0.0f;
  Show();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Update(float deltaTime) {
  if (!IsFocused()) return;
  caretClock_ += deltaTime;
  Show();
}

void InputField::Show() {
  if (!IsAttached()) return;
  bool focused = IsFocused();
  // One blink cycle lasts 1 second: at 0.7 the caret is off, at 1.2 the remainder is 0.2 and it is
  // on again.
  bool caretOn = focused && std::fmod(caretClock_, 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (textComponent_ != nullptr && !textLife_.expired()) textComponent_->SetText(caretOn ? text_ + "|" : text_);
  if (placeholder_ != nullptr && !placeholderLife_.expired()) placeholder_->SetActive(text_.empty() && !focused);
}

}  // namespace engine
