#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What a GET brought back. `error` is empty only for a whole answer of status 200 to 299.
struct HttpAnswer {
  long status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;

  bool Ok() const { return error.empty(); }
};

struct HttpLimits {
  double seconds = 10;                     ///< For the whole exchange, connection included.
  std::size_t maxBytes = 8 * 1024 * 1024;  ///< A longer body is cut off and fails.
};

/// One GET in flight on a thread of its own. Dropping it abandons the request: its answer is then never delivered.
class HttpRequest {
 public:
  struct State;

  explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  HttpRequest(const HttpRequest&) = delete;
  ~HttpRequest();

  bool IsDone() const;

 private:
  std::shared_ptr<State> state_;
};

/// The web, over http and https only, with certificates checked. Nothing here waits for the network: `done` runs on
/// the main thread at the start of a later frame. Offline, every request fails at once.
class Http {
 public:
  static std::unique_ptr<HttpRequest> Get(const std::string& address, HttpLimits limits,
                                          std::function<void(HttpAnswer)> done);

  /// Whether an address names a place on the web that Get may fetch.
  static bool IsWebAddress(const std::string& address);

  /// At the end of a run: waits, for `seconds` at most, until the abandoned requests have let go of the network.
  static void Settle(double seconds);
};

}  // namespace engine
