/*
 * Null-tolerant wrappers around a node's sorting order, and ASCII case changes that touch just the
 * first character of a text.
 */
#include "ui/common/ScriptExpand.h"

#include "engine/node/Node.h"

namespace script_expand {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void Highlight(engine::Node* node, int order) {
  if (node != nullptr) node->SetSortingOrder(order);
}

void Recover(engine::Node* node) {
  if (node != nullptr) node->ClearSortingOrder();
}

std::string TitleToUpper(const std::string& text) {
  // Also covers the empty text, so result[0] below exists. A leading blank before other characters
  // stays: " ab" comes back unchanged.
  if (Blank(text)) return "";
  std::string result = text;
  if (result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

std::string UpperToTitle(const std::string& text) {
  // The same guard as in TitleToUpper: past it the text has at least one character.
  if (Blank(text)) return "";
  std::string result = text;
  if (result[0] >= 'A' && result[0] <= 'Z') result[0] = static_cast<char>(result[0] - 'A' + 'a');
  return result;
}

}  // namespace script_expand
