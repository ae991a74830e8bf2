// The engine tests' loopback server, built into this program too: the connectivity check is
// tested against real sockets on 127.0.0.1.
#include "tests/engine/services/loopback_http_server.cpp"  // NOLINT(bugprone-suspicious-include)
