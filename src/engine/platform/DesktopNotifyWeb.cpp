// The browser's notification service: the Notification API
// (web/library_platform.js), while the page is open. A browser shows
// nothing for a page that is closed, so a reminder falls due only while the
// game runs, as on the desktop. Without the player's permission nothing is
// shown; that is said once and the game goes on.

#include "engine/platform/Notifications.h"

#include "engine/base/Log.h"

extern "C" int carrom_platform_notify(const char* title, const char* text);
extern "C" void carrom_platform_request_notifications();

namespace engine {

bool ShowDesktopNotification(const LocalNotification& notification) {
  static bool reported = false;
  if (carrom_platform_notify(notification.title.c_str(), notification.text.c_str()) != 0) return true;
  if (!reported)
    LogInfo("notifications: the browser has not allowed this page's notifications; reminders are only logged");
  reported = true;
  return false;
}

void RequestNotificationPermission() { carrom_platform_request_notifications(); }

}  // namespace engine
