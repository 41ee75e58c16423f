/*
 * Ties a label to a key: each setter stores its value and calls Refresh, which looks the text up,
 * fills in the arguments and writes it to the node's Text. Awake subscribes the same refresh to
 * language changes and OnDestroy ends it.
 */
#include "core/LanguageText.h"

#include <cctype>

#include "core/EventManager.h"
#include "core/LanguageService.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"

namespace {

// Only Latin letters have case; Devanagari and other scripts pass unchanged.
std::string ToUpperAscii(std::string text) {
  // In UTF-8 the bytes of other scripts are all above the ASCII range, so none is changed by
  // mistake.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

LanguageText& LanguageText::Attach(engine::Node& node, std::string key, bool toUpper) {
  LanguageText* text = node.GetComponent<LanguageText>();
  if (text == nullptr) text = &node.AddComponent<LanguageText>();
  // Assigned directly, because SetKey below refreshes once with both values. A reused component
  // keeps its earlier arguments.
  text->isToUpper = toUpper;
  text->SetKey(std::move(key));
  return *text;
}

void LanguageText::SetKey(std::string key) {
  key_ = std::move(key);
  Refresh();
}

void LanguageText::SetArgs(std::vector<std::string> args) {
  args_ = std::move(args);
  Refresh();
}

void LanguageText::SetToUpper(bool toUpper) {
  isToUpper = toUpper;
  Refresh();
}

void LanguageText::Refresh() {
  if (!IsAttached() || key_.empty()) return;
  engine::Text* label = GetNode().GetComponent<engine::Text>();
  if (label == nullptr) {
    if (!reportedNoText_) engine::LogWarning("LanguageText on " + GetNode().Path() + " has no Text to show \"" + key_ + "\"");
    reportedNoText_ = true;
    return;
  }
  // Arguments go in before the case change, so they are upper-cased as well.
  std::string text = LanguageService::Format(LanguageService::GetStringByKey(key_), args_);
  label->SetText(isToUpper ? ToUpperAscii(std::move(text)) : std::move(text));
}

void LanguageText::Awake() {
  EventManager::StartListening(LanguageService::kLanguageChange,
                               EventCallback<>(this, &LanguageText::OnLanguageChange));
  listening_ = true;
}

void LanguageText::Start() { Refresh(); }

void LanguageText::OnDestroy() {
  if (!listening_) return;
  // A freshly built callback matches the one from Awake because owner and handler are compared.
  EventManager::StopListening(LanguageService::kLanguageChange,
                              EventCallback<>(this, &LanguageText::OnLanguageChange));
  listening_ = false;
}
