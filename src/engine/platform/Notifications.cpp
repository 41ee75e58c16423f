/*
 * Keeps a list of reminders sorted by time, hands the due ones to a presenter or the desktop
 * service, and mirrors the list in a JSON file. Construction with a file path reads the earlier
 * list back; after that, each change to the list rewrites the whole file through Record. An empty
 * recordFile_ means the list lives in memory only, and loading falls into that state when writing
 * could destroy a file it failed to read or move. Callers reach one process-wide instance, which
 * can be swapped.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/FileSystem.h"
#include "engine/base/JsonText.h"

namespace engine {
namespace {

// The reset hook calls Instance() again, so it may only run once this static has finished
// initialising. Both the first instance and the one after a reset have no record file.
std::unique_ptr<Notifications>& Instance() {
  static std::unique_ptr<Notifications> instance = [] {
    RegisterProcessReset("engine.notifications", [] { Instance() = std::make_unique<DesktopNotifications>(); });
    return std::make_unique<DesktopNotifications>();
  }();
  return instance;
}

// Colour channels to three decimals, so the record reads 0.6 and not 0.6000000238.
double Rounded(float channel) { return std::round(static_cast<double>(channel) * 1000.0) / 1000.0; }

}  // namespace

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::DesktopNotifications(std::string recordFile) : recordFile_(std::move(recordFile)) {
  TakeUpRecord();
}

void DesktopNotifications::Sort() {
  // Stable, so reminders for the same moment keep their scheduling order.
  std::stable_sort(pending_.begin(), pending_.end(), [](const LocalNotification& a, const LocalNotification& b) {
    return a.when.ToSeconds() < b.when.ToSeconds();
  });
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  // An id is pending at most once: scheduling it again replaces the old entry, which also puts it
  // behind others due at the same moment.
  std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
  pending_.push_back(notification);
  Sort();
  Record();
}

void DesktopNotifications::Cancel(int id) {
  // An unknown id leaves the list as it was, so nothing is logged or written.
  if (std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; }) == 0) return;
  LogInfo("notifications: #" + std::to_string(id) + " cancelled");
  Record();
}

void DesktopNotifications::CancelAll() {
  if (pending_.empty()) return;
  LogInfo("notifications: " + std::to_string(pending_.size()) + " cancelled");
  pending_.clear();
  Record();
}

void DesktopNotifications::ReplaceAll(const std::vector<LocalNotification>& notifications) {
  pending_.clear();
  for (const auto& notification : notifications) {
    // The last entry with a given id wins: ids 1, 2, 1 leave 2 and the second 1, in that order
    // before sorting.
    std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
    pending_.push_back(notification);
  }
  Sort();
  Record();
}

std::vector<LocalNotification> DesktopNotifications::Pending() const { return pending_; }

void DesktopNotifications::DeliverDue(const DateTime& now) {
  // Due reminders are copied out, removed and recorded before the first is shown, so a presenter
  // that schedules or cancels cannot disturb the loop below. One that cannot be shown is therefore
  // not tried again.
  std::vector<LocalNotification> due;
  const auto nowSeconds = now.ToSeconds();
  for (const auto& n : pending_)
    if (n.when.ToSeconds() <= nowSeconds) due.push_back(n);
  if (due.empty()) return;
  std::erase_if(pending_, [nowSeconds](const LocalNotification& n) { return n.when.ToSeconds() <= nowSeconds; });
  Record();
  for (const auto& n : due) {
    const bool shown = presenter_ ? presenter_(n) : ShowDesktopNotification(n);
    LogInfo("notifications: #" + std::to_string(n.id) + (shown ? " shown" : " was due but could not be shown"));
  }
}

void DesktopNotifications::SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

std::string DesktopNotifications::ToRecord(const std::vector<LocalNotification>& pending) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : pending)
    list.push_back({{"id", n.id},
                    {"when", n.when.ToIso()},
                    {"title", n.title},
                    {"text", n.text},
                    {"accent", {Rounded(n.accent.r), Rounded(n.accent.g), Rounded(n.accent.b), Rounded(n.accent.a)}}});
  nlohmann::json document = {
      {"about", "Reminders the game will show at these local times; rewritten by the game, safe to delete."},
      {"reminders", list}};
  // The replace handler substitutes invalid UTF-8 in a title or text; the default one would throw.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// All or nothing: one entry without a whole-number id or a readable time rejects the whole text,
// and `pending` changes only on success. Title, text and accent are optional and keep their
// defaults when missing or of the wrong type.
bool DesktopNotifications::FromRecord(const std::string& text, std::vector<LocalNotification>& pending) {
  const JsonText parsed = ParseJsonText(text);
  const nlohmann::json& document = parsed.value;
  if (!parsed.ok || !document.is_object() || !document.contains("reminders") || !document["reminders"].is_array())
    return false;
  std::vector<LocalNotification> read;
  for (const auto& entry : document["reminders"]) {
    LocalNotification n;
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() || !entry.contains("when") ||
        !entry["when"].is_string() || !DateTime::ParseIso(entry["when"].get<std::string>(), n.when))
      return false;
    n.id = entry["id"].get<int>();
    if (entry.contains("title") && entry["title"].is_string()) n.title = entry["title"].get<std::string>();
    if (entry.contains("text") && entry["text"].is_string()) n.text = entry["text"].get<std::string>();
    if (const auto accent = entry.find("accent"); accent != entry.end() && accent->is_array() && accent->size() == 4) {
      float c[4];
      for (std::size_t i = 0; i < 4; ++i) {
        const double channel = (*accent)[i].is_number() ? (*accent)[i].get<double>() : 1.0;
        c[i] = static_cast<float>(channel >= 0.0 && channel <= 1.0 ? channel : 1.0);  // NaN too
      }
      n.accent = Color(c[0], c[1], c[2], c[3]);
    }
    read.push_back(std::move(n));
  }
  pending = std::move(read);
  return true;
}

void DesktopNotifications::Record() const {
  // A second copy of the game on the same folder writes nothing (it said so
  // once at start); the first copy's record stands.
  if (recordFile_.empty() || DataReadOnly()) return;
  // A failed write costs only the file's copy; the list in memory stays in use.
  std::string error;
  if (!WriteFileAtomically(RealFileSystem(), recordFile_, ToRecord(pending_), error))
    LogWarning("notifications: the schedule could not be recorded in " + recordFile_ + ": " + error);
}

void DesktopNotifications::TakeUpRecord() {
  std::string text, error;
  const ReadStatus status = RealFileSystem().Read(recordFile_, text, error);
  // The path is kept, so the next change creates the file.
  if (status == ReadStatus::NotFound) return;
  if (status == ReadStatus::Failed) {
    LogWarning("notifications: cannot read " + recordFile_ + " (" + error + "); it is left as it is");
    recordFile_.clear();  // never write over what could not be read
    return;
  }
  if (FromRecord(text, pending_)) {
    // The file may have been edited out of order. Reminders whose time has passed stay in the list
    // and go out with the next DeliverDue.
    Sort();
    return;
  }
  // Once the bad file is moved away the path stays set, and the next Record starts a new one
  // there.
  const std::string kept = SetAsideUnreadable(RealFileSystem(), recordFile_, error);
  LogWarning("notifications: " + recordFile_ + " is not a reminder schedule" +
             (kept.empty() ? "; it could not be set aside (" + error + ")" : "; kept as " + kept));
  if (kept.empty()) recordFile_.clear();
}

Notifications& LocalNotifications() { return *Instance(); }

Notifications& SetLocalNotifications(std::unique_ptr<Notifications> notifications) {
  // Replacing destroys the previous instance, so references obtained earlier from
  // LocalNotifications() become invalid.
  Instance() = notifications ? std::move(notifications) : std::make_unique<DesktopNotifications>();
  return *Instance();
}

}  // namespace engine
