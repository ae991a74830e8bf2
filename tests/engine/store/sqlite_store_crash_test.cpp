// Kills a writing process at random moments and checks that every acknowledged write survived.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/engine/store/raw_database.h"
#include "tests/engine/store/temp_folder.h"

namespace dash {
namespace {

constexpr int kKills = 50;

// 2-5 KB, different for every n, so a torn or stale value cannot pass for the right one.
std::string Payload(int32_t n) {
  std::string payload(2048 + static_cast<size_t>(n) * 7919 % 3072, '\0');
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + (n + i) % 26);
  return payload;
}

int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// Runs in the child: continues the count from the file and reports each write once it returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int report_fd) {
  OpenResult opened = SqliteStore::Open(file);
  if (!opened.persistent || !opened.warning.empty()) _exit(3);
  KeyValueStore& store = *opened.store;
  int32_t n = store.GetInt("n");
  for (;;) {
    ++n;
    store.WriteAtomically([&] {
      store.SetInt("n", n);
      store.SetString("s", std::to_string(n));
      store.SetString("payload", Payload(n));
    });
    store.SetInt("last", n);
    if (write(report_fd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

// Reads acknowledgements until `deadline_ms` (or until the pipe closes when 0); returns the
// highest one seen, or `acknowledged` unchanged.
int32_t ReadAcks(int fd, int64_t deadline_ms, int32_t acknowledged) {
  for (;;) {
    int wait_ms = -1;
    if (deadline_ms > 0) {
      wait_ms = static_cast<int>(deadline_ms - MonotonicMs());
      if (wait_ms <= 0) return acknowledged;
    }
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, wait_ms) <= 0) continue;
    int32_t values[256];
    const ssize_t got = read(fd, values, sizeof values);
    if (got <= 0) return acknowledged;
    // Each value is written in one call of 4 bytes, which a pipe never splits.
    if (got >= static_cast<ssize_t>(sizeof(int32_t))) {
      acknowledged = values[got / sizeof(int32_t) - 1];
    }
  }
}

TEST(SqliteStoreCrashTest, AcknowledgedWritesSurviveSigkill) {
  test::TempFolder folder;
  const std::filesystem::path file = folder / "save.db";
  std::mt19937 delays(20240611);
  int32_t acknowledged = 0;

  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      WriteUntilKilled(file, report[1]);
    }
    close(report[1]);

    const int64_t delay_ms = 20 + static_cast<int64_t>(delays() % 281);
    acknowledged = ReadAcks(report[0], MonotonicMs() + delay_ms, acknowledged);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, exit " << WEXITSTATUS(status);
    acknowledged = ReadAcks(report[0], 0, acknowledged);
    close(report[0]);

    {
      test::RawDatabase raw(file);
      ASSERT_EQ(raw.QueryText("PRAGMA integrity_check"), "ok") << "after kill " << kill_number;
    }
    OpenResult opened = SqliteStore::Open(file);
    ASSERT_TRUE(opened.persistent);
    ASSERT_EQ(opened.warning, "");
    const KeyValueStore& store = *opened.store;
    const int32_t n = store.GetInt("n");
    ASSERT_GE(n, acknowledged) << "after kill " << kill_number;
    if (n == 0) continue;  // killed before its first write
    ASSERT_EQ(store.GetString("s"), std::to_string(n));
    ASSERT_EQ(store.GetString("payload"), Payload(n));
    const int32_t last = store.GetInt("last");
    ASSERT_GE(last, acknowledged);
    ASSERT_TRUE(last == n || last == n - 1) << "last " << last << ", n " << n;
  }
  EXPECT_GT(acknowledged, kKills) << "the writer hardly got to write";
}

}  // namespace
}  // namespace dash
