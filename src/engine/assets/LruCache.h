#pragma once
// A least-recently-used cache bounded by a total cost (bytes for pictures
// and textures). Values are owned; eviction destroys them.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  // The cached value, marked as most recently used; nullptr when absent.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores the value (replacing an older one under the same key) and evicts
  // the least recently used entries until the budget holds again. The new
  // entry itself is never evicted, so one oversized value still works.
  Value& Put(const Key& key, Value value, std::size_t cost) {
    Erase(key);
    order_.push_front(Entry{key, std::move(value), cost});
    index_[key] = order_.begin();
    used_ += cost;
    while (used_ > budget_ && order_.size() > 1) {
      auto& last = order_.back();
      used_ -= last.cost;
      index_.erase(last.key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void Erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    used_ -= it->second->cost;
    order_.erase(it->second);
    index_.erase(it);
  }

  void Clear() {
    index_.clear();
    order_.clear();
    used_ = 0;
  }

  void SetBudget(std::size_t budget) { budget_ = budget; }
  std::size_t Size() const { return order_.size(); }
  std::size_t UsedCost() const { return used_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  std::size_t budget_;
  std::size_t used_ = 0;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
