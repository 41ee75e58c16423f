#include "services/NetworkProbe.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <utility>

struct NetworkProbe::Shared {
  Shared(std::string address, std::chrono::milliseconds limit) : url(std::move(address)), timeout(limit) {}

  const std::string url;
  const std::chrono::milliseconds timeout;
  std::function<void()> resolverStartHook;  // set before the worker starts
  std::atomic<bool> stop{false};

  std::mutex mutex;  // guards everything below
  std::condition_variable ended;
  CURLM* multi = nullptr;  // while the worker may still be woken through it
  bool done = false;
  bool ok = false;
  std::string detail;
};

namespace {

// libcurl's global set-up is not thread-safe: done once, before any worker.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claims every byte as handled; a smaller count would make curl fail the transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A second guard beside the wake-up: a transfer in progress also ends here.
int AbortOnStop(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

int OnResolverStart(void*, void*, void* hook) {
  const auto& call = *static_cast<const std::function<void()>*>(hook);
  if (call) call();
  return 0;
}

}  // namespace

NetworkProbe::NetworkProbe(std::string url, std::chrono::milliseconds timeout)
    : shared_(std::make_shared<Shared>(std::move(url), timeout)) {}

NetworkProbe::~NetworkProbe() { Stop(); }

void NetworkProbe::SetResolverStartHook(std::function<void()> hook) {
  if (!Started()) shared_->resolverStartHook = std::move(hook);
}

void NetworkProbe::Start() {
  if (Started()) return;
  if (!IsProbeAddress(shared_->url)) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->detail = "\"" + shared_->url + "\" is not an http or https address";
    shared_->done = true;
    finished_ = true;
    return;
  }
  InitCurlOnce();
  worker_ = std::thread([shared = shared_] { Run(shared); });
}

void NetworkProbe::Stop() {
  if (!worker_.joinable()) return;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->stop = true;
  if (shared_->multi != nullptr) curl_multi_wakeup(shared_->multi);
  // A worker inside a name lookup cannot be woken: libcurl waits for the
  // system's resolver, which may take many seconds to give up. Such a
  // worker is left to finish alone; it holds its own reference to what it
  // touches.
  const bool ended = shared_->ended.wait_for(lock, kStopGrace, [this] { return shared_->done; });
  lock.unlock();
  if (ended) {
    worker_.join();
  } else {
    worker_.detach();
  }
  finished_ = true;
}

std::optional<bool> NetworkProbe::Outcome() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (shared_->done) return shared_->ok;
  if (finished_) return false;  // stopped while the worker winds up
  return std::nullopt;
}

std::string NetworkProbe::Detail() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->detail;
}

void NetworkProbe::Run(const std::shared_ptr<Shared>& shared) {
  bool ok = false;
  std::string detail;
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (easy != nullptr && multi != nullptr) {
    curl_easy_setopt(easy, CURLOPT_URL, shared->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(shared->timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, AbortOnStop);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &shared->stop);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, OnResolverStart);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, &shared->resolverStartHook);
#if LIBCURL_VERSION_NUM >= 0x075700
    // Without it the clean-up below waits for the resolver's thread, that is
    // for a lookup the name server may never answer; with it the lookup is
    // left to end on its own.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Carrom/" CARROM_VERSION);
    curl_multi_add_handle(multi, easy);
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->multi = multi;
    }
    int running = 1;
    CURLcode outcome = CURLE_OK;
    while (!shared->stop) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        outcome = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int left = 0;
        outcome = CURLE_RECV_ERROR;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
          if (message->msg == CURLMSG_DONE) outcome = message->data.result;
        break;
      }
      // Sleeps until the socket is ready, the time-out passes or Stop wakes it.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    ok = !shared->stop && running == 0 && outcome == CURLE_OK;
    if (!shared->stop && !ok) detail = shared->url + " did not answer: " + curl_easy_strerror(outcome);
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->multi = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
  }
  if (easy != nullptr) curl_easy_cleanup(easy);
  if (multi != nullptr) curl_multi_cleanup(multi);
  std::lock_guard<std::mutex> lock(shared->mutex);
  shared->ok = ok;
  shared->detail = std::move(detail);
  shared->done = true;
  shared->ended.notify_all();
}
