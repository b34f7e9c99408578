#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace support {

/// A small web server on 127.0.0.1 with an answer for each path, for tests of what the game fetches.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool stall = false;  ///< Never answers, until the server stops.
  };

  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT"
  std::string Address() const;

  /// `path` as the request names it, query included.
  void Serve(const std::string& path, Answer answer);

  /// How often a path has been asked for.
  int Requests(const std::string& path) const;

 private:
  void Listen();
  void Handle(int connection);

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::thread thread_;
};

}  // namespace support
