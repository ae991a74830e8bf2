#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dash::test {

// A tiny HTTP server on 127.0.0.1 (a free port) answering one connection at a time:
//   /200 /204 /299 /404  that status, with a short body (none for 204)
//   /redirect            302 to /200
//   /slow                headers and part of the body, then nothing more
//   /silent              nothing at all
//   /endless             a 200 body that never ends
// Stalled answers last until the client hangs up or the server is destroyed.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool listening() const { return listener_ >= 0; }
  std::string Url(std::string_view path) const;
  std::vector<std::string> requested_paths() const;

  // A port on 127.0.0.1 that nothing listens on.
  static int ClosedPort();

 private:
  void Serve();
  void Answer(int client);
  // Waits until the client closes or the server stops.
  void HoldUntilHangUp(int client);
  std::string ReadRequestPath(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requestedPaths_;
  std::thread thread_;
};

}  // namespace dash::test
