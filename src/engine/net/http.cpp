/*
 * Runs each GET through libcurl on a detached thread and brings the outcome back to the main
 * thread. Get puts the address, limits and callback into a state that the handle, the thread and
 * the posted delivery share by pointer, so it lasts until the last of them lets go. Fetch fills an
 * answer on the thread and Deliver posts it. Dropping the handle raises a flag that ends the
 * transfer at curl's next progress call and keeps the callback from running.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/main_thread.h"
#include "engine/device/device.h"

namespace engine {

struct HttpRequest::State {
  std::string address;
  HttpLimits limits;
  std::function<void(HttpAnswer)> done;  // Main thread only.
  std::atomic<bool> abandoned = false;
  std::atomic<bool> finished = false;
};

namespace {

constexpr long kMaxRedirects = 5;

// Counts a thread from just before its start until its answer is posted. Requests that Get refuses
// never enter it.
std::atomic<int> inFlight = 0;

void StartCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  HttpRequest::State& state;
  std::string body;
  bool tooLong = false;
};

// Returning fewer bytes than were given makes curl stop. With a limit of 100 and 90 held, a chunk
// of 20 is dropped whole and the 90 stay.
std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* user) {
  Transfer& transfer = *static_cast<Transfer*>(user);
  if (transfer.body.size() + size * count > transfer.state.limits.maxBytes) {
    transfer.tooLong = true;
    return 0;  // Ends the transfer.
  }
  transfer.body.append(bytes, size * count);
  return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->state.abandoned ? 1 : 0;
}

HttpAnswer Fetch(HttpRequest::State& state) {
  HttpAnswer answer;
  Transfer transfer{state};
  CURL* curl = curl_easy_init();
  if (!curl) return {.error = "the transfer could not be set up"};
  curl_easy_setopt(curl, CURLOPT_URL, state.address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(state.limits.seconds * 1000));
  // Lets curl refuse an answer whose announced length is already too great; Receive counts the
  // bytes of one that announces none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  // Comes first because curl reports the stop made by Receive as a mere write error.
  if (transfer.tooLong) {
    answer.error = fmt::format("the answer is longer than {} bytes", state.limits.maxBytes);
  } else if (code != CURLE_OK) {
    answer.error = curl_easy_strerror(code);
  } else if (answer.status < 200 || answer.status > 299) {
    answer.error = fmt::format("HTTP/1.1 {}", answer.status);
  }
  answer.body = std::move(transfer.body);
  return answer;
}

void Deliver(const std::shared_ptr<HttpRequest::State>& state, HttpAnswer answer) {
  MainThread::Post([state, answer = std::move(answer)]() mutable {
    // Set before the callback, so that IsDone is already true inside it, and set for an abandoned
    // request too.
    state->finished = true;
    // Let go of it here, on the main thread, where whatever it holds belongs.
    const std::function<void(HttpAnswer)> done = std::exchange(state->done, nullptr);
    // The function is a local by now, so it may drop its own HttpRequest without being destroyed
    // while it runs.
    if (!state->abandoned && done) done(std::move(answer));
  });
}

}  // namespace

// Belongs on the main thread, since it clears the callback that the posted delivery takes there.
HttpRequest::~HttpRequest() {
  state_->abandoned = true;
  state_->done = nullptr;
}

bool HttpRequest::IsDone() const { return state_->finished; }

void Http::Settle(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (inFlight > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool Http::IsWebAddress(const std::string& address) {
  std::string scheme = address.substr(0, address.find(':'));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return (scheme == "http" || scheme == "https") && address.find("://") == scheme.size();
}

std::unique_ptr<HttpRequest> Http::Get(const std::string& address, HttpLimits limits,
                                       std::function<void(HttpAnswer)> done) {
  auto state = std::make_shared<HttpRequest::State>();
  state->address = address;
  state->limits = limits;
  state->done = std::move(done);
  if (!IsWebAddress(address)) {
    Deliver(state, {.error = fmt::format("'{}' is not an http or https address", address)});
  } else if (!Device::IsNetworkReachable()) {
    Deliver(state, {.error = "the network cannot be reached"});
  } else {
    StartCurl();
    // Raised before the thread exists, so that Settle cannot see zero while one is about to start.
    ++inFlight;
    std::thread([state] {
      Deliver(state, Fetch(*state));
      --inFlight;
    }).detach();
  }
  return std::make_unique<HttpRequest>(state);
}

}  // namespace engine
