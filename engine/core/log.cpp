/*
 * Writes diagnostic lines through one replaceable sink shared by the whole process, and falls back
 * to stderr while that sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace dash {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void LogLine(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = std::move(sink);
  return old;
}

}  // namespace dash
