#include "engine/base/JsonText.h"

#include <deque>
#include <map>
#include <utility>

namespace engine {
namespace {

using json = nlohmann::json;

// Builds the document from the parser's events, as nlohmann's own builder
// does, with a limit on open containers and first-wins keys.
class BoundedBuilder final : public nlohmann::json_sax<json> {
 public:
  BoundedBuilder(JsonText& out, int maxDepth) : out_(out), maxDepth_(maxDepth) {}

  bool null() override { return Place(json(nullptr)) != nullptr; }
  bool boolean(bool value) override { return Place(json(value)) != nullptr; }
  bool number_integer(number_integer_t value) override { return Place(json(value)) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override { return Place(json(value)) != nullptr; }
  bool number_float(number_float_t value, const string_t&) override { return Place(json(value)) != nullptr; }
  bool string(string_t& value) override { return Place(json(std::move(value))) != nullptr; }
  bool binary(binary_t& value) override { return Place(json::binary(std::move(value))) != nullptr; }

  bool start_object(std::size_t) override { return Open(json::object()); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Frame& top = open_.back();
    auto [member, added] = top.container->get_ref<json::object_t&>().emplace(name, nullptr);
    top.key = std::move(name);
    if (added) {
      slot_ = &member->second;
      return true;
    }
    // The repeat is still built (its text must be valid JSON), but into a
    // slot of its own that nothing keeps.
    out_.repeatedKeys.push_back(PathOfOpenKey());
    slot_ = &discarded_.emplace_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    out_.error = std::string("not valid JSON (") + error.what() + ")";
    return false;
  }

 private:
  struct Frame {
    json* container;
    std::string key;  // the member being read, for an object
  };

  // Where a new value goes: the root, the end of the open array, or the
  // slot the last key chose. Its address stays valid while it is open,
  // because nothing is added to its parent until it closes.
  json* Place(json value) {
    if (open_.empty()) {
      out_.value = std::move(value);
      return &out_.value;
    }
    json* container = open_.back().container;
    if (container->is_array()) {
      container->push_back(std::move(value));
      return &container->back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  bool Open(json empty) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      out_.error = "nested deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    open_.push_back({Place(std::move(empty)), {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string PathOfOpenKey() const {
    std::string path;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const Frame& frame = open_[i];
      if (frame.container->is_array()) {
        path += "[" + std::to_string(frame.container->size() - 1) + "]";
      } else {
        if (!path.empty()) path += '.';
        path += frame.key;
      }
    }
    return path;
  }

  JsonText& out_;
  const int maxDepth_;
  std::vector<Frame> open_;
  json* slot_ = nullptr;
  // Values of repeated keys; a deque, so the slot being filled never moves.
  std::deque<json> discarded_;
};

}  // namespace

JsonText ParseJsonText(std::string_view text, int maxDepth) {
  JsonText out;
  BoundedBuilder builder(out, maxDepth);
  out.ok = json::sax_parse(text, &builder);
  if (!out.ok) {
    out.value = nullptr;
    if (out.error.empty()) out.error = "not valid JSON";
  }
  return out;
}

std::string DescribeRepeatedKeys(const std::vector<std::string>& repeatedKeys) {
  std::map<std::string, int> counts;
  for (const auto& path : repeatedKeys) ++counts[path];
  std::string text;
  for (const auto& [path, repeats] : counts) {
    if (!text.empty()) text += ", ";
    text += "\"" + path + "\" " + std::to_string(repeats + 1) + " times";
  }
  if (text.empty()) return text;
  return "repeated key" + std::string(counts.size() == 1 ? " " : "s ") + text + "; the first value is kept";
}

}  // namespace engine
