/*
 * Answers HTTP requests on the loopback interface from one background thread, so client tests can
 * meet fixed replies, a stalled body, silence and an endless body. The constructor binds, listens
 * and starts the thread, which takes one connection at a time, records the requested path, replies
 * by path and closes. Waits for input are cut into short polls so the thread notices `stopping_`,
 * which the destructor sets before it joins. The path list is shared with the test's thread under
 * `mutex_`.
 */
#include "tests/support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

namespace dash::test {
namespace {

constexpr int kPollMs = 20;

// `send` may take only part of the data, so the rest goes round again. MSG_NOSIGNAL makes a closed
// connection return an error, where SIGPIPE could end the test process.
bool SendAll(int socket, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = send(socket, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

std::string Reply(const std::string& status_line, const std::string& body,
                  const std::string& extra_headers = "") {
  return "HTTP/1.1 " + status_line + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

int BoundLoopbackSocket(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = BoundLoopbackSocket(&port_);
  if (listener_ >= 0 && listen(listener_, 16) != 0) {
    close(listener_);
    listener_ = -1;
  }
  if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // Joined before the close, so the thread never polls a descriptor that has been closed.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LoopbackHttpServer::requested_paths() const {
  std::lock_guard lock(mutex_);
  return requestedPaths_;
}

int LoopbackHttpServer::ClosedPort() {
  int port = 0;
  const int fd = BoundLoopbackSocket(&port);
  if (fd >= 0) close(fd);  // bound but never listening: connections are refused
  return port;
}

void LoopbackHttpServer::Serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    if (poll(&ready, 1, kPollMs) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    close(client);
  }
}

std::string LoopbackHttpServer::ReadRequestPath(int client) {
  std::string request;
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
    pollfd ready{client, POLLIN, 0};
    if (poll(&ready, 1, kPollMs) <= 0) continue;
    char buffer[1024];
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    request.append(buffer, static_cast<size_t>(got));
  }
  // "GET /path HTTP/1.1"
  const size_t start = request.find(' ');
  // For "GET /404 HTTP/1.1" the spaces are at 3 and 8, giving 4 characters from 4. With no space
  // at all, `start + 1` wraps to 0 and this search fails too.
  const size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

void LoopbackHttpServer::HoldUntilHangUp(int client) {
  while (!stopping_) {
    pollfd ready{client, POLLIN, 0};
    if (poll(&ready, 1, kPollMs) <= 0) continue;
    char buffer[256];
    if (recv(client, buffer, sizeof buffer, 0) <= 0) return;
  }
}

void LoopbackHttpServer::Answer(int client) {
  const std::string path = ReadRequestPath(client);
  {
    // Recorded before the reply, so a client that has its answer finds its path listed. The lock
    // ends with this block, or a held connection would block requested_paths().
    std::lock_guard lock(mutex_);
    requestedPaths_.push_back(path);
  }
  // The 204 is written out because Reply would add a Content-Length, which a 204 must not carry.
  static const std::map<std::string, std::string> kFixed = {
      {"/200", Reply("200 OK", "hello")},
      {"/204", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"},
      {"/299", Reply("299 Unusual", "odd but fine")},
      {"/404", Reply("404 Not Found", "no such level")},
      {"/redirect", Reply("302 Found", "moved", "Location: /200\r\n")},
  };
  if (auto fixed = kFixed.find(path); fixed != kFixed.end()) {
    SendAll(client, fixed->second);
  } else if (path == "/slow") {
    // Promises 100 bytes and sends 3, so the client is left waiting for the other 97.
    SendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhel");
    HoldUntilHangUp(client);
  } else if (path == "/silent") {
    HoldUntilHangUp(client);
  } else if (path == "/endless") {
    // Without a Content-Length the body lasts until the connection closes.
    SendAll(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    const std::string chunk(64 * 1024, 'x');
    while (!stopping_ && SendAll(client, chunk)) {
    }
  } else {
    SendAll(client, Reply("400 Bad Request", "unknown path"));
  }
}

}  // namespace dash::test
