/*
 * Runs a small HTTP server on the loopback address with a single thread. The constructor binds and
 * listens before it starts the thread, so the port is known and connections can queue as soon as
 * it returns. Serve takes clients one after another and waits in steps of at most 50 ms, which
 * lets it notice stop_ soon after the destructor sets it.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

int BoundSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
  address.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// Waits up to 50 ms for fd to be readable.
bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, 50) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Behaviour behaviour, int status) : behaviour_(behaviour), status_(status) {
  listener_ = BoundSocket(port_);
  ::listen(listener_, 8);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The order matters: the flag ends the loop, the join waits for it, and only then may the
  // listener be closed, because Serve still polls it until then.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

int LocalHttpServer::ClosedPort() {
  int port = 0;
  ::close(BoundSocket(port));
  return port;
}

void LocalHttpServer::Serve() {
  std::vector<int> held;
  while (!stop_) {
    if (!Readable(listener_)) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    ++requests_;
    if (behaviour_ == Behaviour::Hang) {
      // Kept open on purpose: closing it would show the client an ended connection instead of
      // silence.
      held.push_back(client);
      continue;
    }
    // Reads the request head, then answers and closes.
    std::string request;
    char buffer[1024];
    // The head may arrive in pieces, so the end mark is searched in everything received so far.
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
      if (!Readable(client)) continue;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string body = "ok";
    // Sent below with MSG_NOSIGNAL, so a client that has hung up causes an error and not a SIGPIPE
    // that would end the test process.
    const std::string answer = "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(client);
  }
  for (int fd : held) ::close(fd);
}
