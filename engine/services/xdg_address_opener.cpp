/*
 * Starts the opener program as a child process for an address that passes IsWebAddress. Spawn sets
 * up the child's files and signals and launches it; ReapLater then takes over the process id. Open
 * does not wait for the program, so its exit status never reaches the caller.
 */
#include "engine/services/xdg_address_opener.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <utility>

#include "engine/services/web_address.h"

extern char** environ;

namespace dash {
namespace {

// The opener must not inherit the game's blocked or ignored signals, its input, or (where the C
// library allows) its open files.
bool Spawn(const std::string& program, const std::string& url, pid_t* child) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&files) != 0) return false;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&files);
    return false;
  }
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Closes every descriptor above standard error in the child; glibc has this call from 2.34 on.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
#endif
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  // Exec resets caught signals by itself but leaves ignored ones ignored, so the full set is named
  // for resetting.
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Without these flags the mask and the default set stored above would have no effect.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // argv takes pointers to non-const char, so it gets local copies that outlive the spawn call.
  std::string program_argument = program;
  std::string url_argument = url;
  char* arguments[] = {program_argument.data(), url_argument.data(), nullptr};
  // The error comes back as the return value, not through errno, and child is meaningful only when
  // it is 0.
  const int error = posix_spawnp(child, program.c_str(), &files, &attributes, arguments, environ);

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0;
}

void ReapLater(pid_t child) {
  try {
    std::thread([child] {
      int status = 0;
      // A signal can interrupt the wait before the child has ended, so EINTR means wait again.
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: one zombie until the game exits beats not opening the page.
  }
}

}  // namespace

XdgAddressOpener::XdgAddressOpener(std::string program) : program_(std::move(program)) {}

bool XdgAddressOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  pid_t child = 0;
  if (!Spawn(program_, url, &child)) return false;
  ReapLater(child);
  return true;
}

}  // namespace dash
