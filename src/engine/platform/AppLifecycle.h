#pragma once
// Whether the game is in front of the player. The app reports the window
// being minimised or losing focus (and the phone's "will enter background")
// as going to the background, and restoring or regaining focus as coming
// back; listeners hear each change once, in the order they subscribed.
// The services schedule reminders on the way out and cancel them on the
// way back.

#include <functional>

namespace engine {

using AppLifecycleListener = std::function<void(bool foreground)>;

// Returns an id for RemoveAppLifecycleListener.
int AddAppLifecycleListener(AppLifecycleListener listener);
void RemoveAppLifecycleListener(int id);

// Called by the app; a report that does not change the state is dropped.
void ReportAppForeground(bool foreground);
bool AppInForeground();

}  // namespace engine
