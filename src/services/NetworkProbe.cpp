#include "services/NetworkProbe.h"

#include <curl/curl.h>

#include <mutex>


struct NetworkProbe::Shared {
  std::atomic<bool> stop{false};
  std::mutex mutex;      // guards multi while the worker may clean it up
  CURLM* multi = nullptr;
};

namespace {

// libcurl's global set-up is not thread-safe: done once, before any worker.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A second guard beside the wake-up: a transfer in progress also ends here.
int AbortOnStop(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

}  // namespace

NetworkProbe::NetworkProbe(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout), shared_(std::make_shared<Shared>()) {}

NetworkProbe::~NetworkProbe() { Stop(); }

void NetworkProbe::Start() {
  if (Started()) return;
  if (!IsProbeAddress(url_)) {
    detail_ = "\"" + url_ + "\" is not an http or https address";
    result_ = false;
    done_ = true;
    finished_ = true;
    return;
  }
  InitCurlOnce();
  worker_ = std::thread([this] { Run(); });
}

void NetworkProbe::Stop() {
  if (!worker_.joinable()) return;
  shared_->stop = true;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (shared_->multi != nullptr) curl_multi_wakeup(shared_->multi);
  }
  worker_.join();
  finished_ = true;
}

std::optional<bool> NetworkProbe::Outcome() const {
  if (!done_) return std::nullopt;
  return result_.load();
}

void NetworkProbe::Run() {
  bool ok = false;
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (easy != nullptr && multi != nullptr) {
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, AbortOnStop);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &shared_->stop);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Carrom/" CARROM_VERSION);
    curl_multi_add_handle(multi, easy);
    {
      std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->multi = multi;
    }
    int running = 1;
    CURLcode outcome = CURLE_OK;
    while (!shared_->stop) {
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
    ok = !shared_->stop && running == 0 && outcome == CURLE_OK;
    if (!shared_->stop && !ok) detail_ = url_ + " did not answer: " + curl_easy_strerror(outcome);
    {
      std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->multi = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
  }
  if (easy != nullptr) curl_easy_cleanup(easy);
  if (multi != nullptr) curl_multi_cleanup(multi);
  result_ = ok;
  done_ = true;
}
