#pragma once
// One component of type T per process, living on the tree and surviving
// scene changes (AdManager, ApplicationManager, InvokeManager,
// PopupManager, SceneCtrl, SoundManager).
//
//   class SoundManager : public ComponentSingleton<SoundManager> { ... };
//   SoundManager* sounds = SoundManager::Instance();  // nullptr once quitting
//
// Instance() takes a T that already sits in the loaded scene or under the
// persistent root (active or not); otherwise it builds a holder node
// "(singleton) <full type name>" under the persistent root and attaches a T.
// The instance is remembered through its node's life token, so a destroyed
// holder is noticed and a new one is made on the next call.
//
// Once the application reports that it is quitting
// (ComponentSingletonState::OnApplicationQuit, called by the app on
// shutdown) no component singleton is created or returned again: objects
// being torn down must not resurrect a manager.

#include <memory>
#include <mutex>

#include "core/TypeName.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Component.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"

// The flag shared by every ComponentSingleton<T>.
class ComponentSingletonState {
 public:
  ComponentSingletonState() = delete;

  static bool ApplicationIsQuitting();
  // Sets the flag for good (until engine::ResetProcessState() in tests).
  static void OnApplicationQuit();
};

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  static T* Instance();

  static bool ApplicationIsQuitting() { return ComponentSingletonState::ApplicationIsQuitting(); }
  static void OnApplicationQuit() { ComponentSingletonState::OnApplicationQuit(); }

 protected:
  ComponentSingleton() = default;

 private:
  static bool Alive() { return instance_ != nullptr && !life_.expired(); }
  static void Adopt(T* instance) {
    instance_ = instance;
    life_ = instance->GetNode().LifeToken();
  }
  static void Forget() {
    instance_ = nullptr;
    life_.reset();
  }

  static inline T* instance_ = nullptr;
  static inline std::weak_ptr<void> life_;
  // Recursive: T's Awake runs inside the creation step and may ask for
  // Instance() again.
  static inline std::recursive_mutex mutex_;
};

template <class T>
T* ComponentSingleton<T>::Instance() {
  if (ComponentSingletonState::ApplicationIsQuitting()) {
    engine::LogWarning("[Singleton] " + FullTypeName<T>() +
                       " already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (Alive()) return instance_;

  static const bool resetRegistered = [] {
    engine::RegisterProcessReset("core.componentsingleton " + FullTypeName<T>(), [] { Forget(); });
    return true;
  }();
  (void)resetRegistered;

  Forget();
  engine::SceneTree& tree = engine::SceneTree::Instance();
  const std::vector<T*> found = tree.FindComponents<T>();
  if (!found.empty()) Adopt(found.front());
  if (found.size() > 1) {
    engine::LogWarning("[Singleton] " + ShortTypeName<T>() + " should never be more than 1 in scene!");
    return instance_;
  }
  if (instance_ == nullptr) {
    // Under the persistent root, so the holder survives scene changes.
    engine::Node& holder = tree.PersistentRoot().AddChild("(singleton) " + FullTypeName<T>());
    T& created = holder.AddComponent<T>();
    // Awake may already have adopted it through a nested Instance() call.
    if (!Alive()) Adopt(&created);
  }
  return instance_;
}
