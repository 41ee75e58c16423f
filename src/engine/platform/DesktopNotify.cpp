// The desktop's notification service, through libnotify when the build has
// it. Without a notification daemon (a headless machine, a bare window
// manager) showing fails; that is said once and the game goes on.

#include "engine/platform/Notifications.h"

#include "engine/base/Log.h"

#ifdef CARROM_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace engine {

bool ShowDesktopNotification(const LocalNotification& notification) {
  static bool reported = false;
  auto reportOnce = [](const std::string& why) {
    if (!reported) LogInfo("notifications: no desktop notification service (" + why + "); reminders are only logged");
    reported = true;
  };
#ifdef CARROM_HAVE_LIBNOTIFY
  static const bool started = notify_init("Carrom");
  if (!started) {
    reportOnce("libnotify could not start");
    return false;
  }
  NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error);
  if (!ok) reportOnce(error != nullptr ? error->message : "showing failed");
  if (error != nullptr) g_error_free(error);
  g_object_unref(G_OBJECT(shown));
  return ok;
#else
  (void)notification;
  reportOnce("the game was built without libnotify");
  return false;
#endif
}

void RequestNotificationPermission() {}

}  // namespace engine
