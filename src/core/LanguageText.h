#pragma once
// Keeps a label in the player's language: the text of `Key` (upper case when
// `isToUpper`), with "{0}", "{1}", ... filled from the arguments, shown on
// the engine::Text of the same node now, when started, and again on every
// "LanguageChange". It listens from the moment it is attached (so a label
// that is hidden while the language changes is right when it shows) until
// its node is destroyed.
//
//   LanguageText::Attach(titleNode, "Prize");
//   LanguageText::Attach(countNode, "Player {0} wins this game!").SetArgs({"2"});
//
// The node must hold an engine::Text; without one nothing is shown and the
// fault is logged once with the node's path.

#include <string>
#include <vector>

#include "engine/node/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class LanguageText : public engine::Component {
 public:
  // Adds a LanguageText to the node (or reuses the one it has) showing key.
  static LanguageText& Attach(engine::Node& node, std::string key, bool toUpper = false);

  const std::string& Key() const { return key_; }
  void SetKey(std::string key);
  const std::vector<std::string>& Args() const { return args_; }
  void SetArgs(std::vector<std::string> args);
  void SetToUpper(bool toUpper);

  // Shows the current text of the key again.
  void Refresh();

  bool isToUpper = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLanguageChange() { Refresh(); }

  std::string key_;
  std::vector<std::string> args_;
  bool listening_ = false;
  bool reportedNoText_ = false;
};
