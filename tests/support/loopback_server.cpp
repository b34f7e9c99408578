/*
 * Answers HTTP requests from a table of paths. One thread waits for connections and gives each its
 * own handler thread, which reads the request, counts its path and replies. The tables are shared
 * with the test under a mutex, and every waiting loop watches stopping_ so that the destructor can
 * join them all.
 */
#include "support/loopback_server.h"

#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

LoopbackServer::LoopbackServer() {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(socket_, 16) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the loopback server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Listen(); });
}

LoopbackServer::~LoopbackServer() {
  // Listen joins its handlers before it returns, so after this join no thread uses the socket or
  // the tables.
  stopping_ = true;
  thread_.join();
  ::close(socket_);
}

std::string LoopbackServer::Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

void LoopbackServer::Serve(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

int LoopbackServer::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

void LoopbackServer::Listen() {
  std::vector<std::thread> handlers;
  while (!stopping_) {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    // Waiting at most 20 ms at a time, instead of blocking in accept, lets the loop notice
    // stopping_.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept(socket_, nullptr, nullptr);
    if (connection >= 0) handlers.emplace_back([this, connection] { Handle(connection); });
  }
  for (std::thread& handler : handlers) handler.join();
}

void LoopbackServer::Handle(int connection) {
  std::string request;
  char buffer[4096];
  // A request may arrive in pieces; the blank line ends its headers.
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd waiting{.fd = connection, .events = POLLIN};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const ssize_t count = ::read(connection, buffer, sizeof buffer);
    if (count <= 0) break;
    request.append(buffer, count);
  }
  // In "GET /a?b=1 HTTP/1.1" start is 4 and the next space is at 10, which gives "/a?b=1".
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  Answer answer{.status = 404, .body = "not here"};
  {
    // The answer is copied, so a stalled one does not hold the lock. Its request is already
    // counted by then.
    std::lock_guard lock(mutex_);
    ++requests_[path];
    if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
  }
  while (answer.stall && !stopping_) ::usleep(10'000);
  const std::string reply = fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                        answer.status, answer.body.size(), answer.body);
  // One write may take only part of the reply. A stalled request gets none, just a closed
  // connection.
  for (std::size_t sent = 0; sent < reply.size() && !answer.stall;) {
    const ssize_t count = ::write(connection, reply.data() + sent, reply.size() - sent);
    if (count <= 0) break;
    sent += count;
  }
  ::close(connection);
}

}  // namespace support
