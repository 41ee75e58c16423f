#pragma once
// One plain object of type T per process, built with T's default
// constructor on first use (AI, ChestManager, GameData). Use it as
// Singleton<GameData>::Instance() or derive from Singleton<T>; a T with a
// private constructor befriends Singleton<T>.
//
// engine::ResetProcessState() destroys the instance so the next use builds a
// fresh one; the game itself never does.

#include <atomic>
#include <memory>
#include <mutex>

#include "core/TypeName.h"
#include "engine/base/ProcessReset.h"

template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* instance = instance_.load(std::memory_order_acquire);
    if (instance != nullptr) return *instance;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    instance = instance_.load(std::memory_order_relaxed);
    if (instance == nullptr) {
      storage_.reset(new T());
      instance = storage_.get();
      instance_.store(instance, std::memory_order_release);
      engine::RegisterProcessReset("core.singleton " + FullTypeName<T>(), [] { Forget(); });
    }
    return *instance;
  }

  // Whether the instance has been built (for code that must not build it).
  static bool Exists() { return instance_.load(std::memory_order_acquire) != nullptr; }

 protected:
  Singleton() = default;

 private:
  static void Forget() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    instance_.store(nullptr, std::memory_order_release);
    storage_.reset();
  }

  static inline std::atomic<T*> instance_{nullptr};
  static inline std::unique_ptr<T> storage_;
  // Recursive: T's constructor may itself reach for another singleton, or
  // for Instance() of a base it shares.
  static inline std::recursive_mutex mutex_;
};
