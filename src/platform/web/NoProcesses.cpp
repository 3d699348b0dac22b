// A page starts no programs: the desktop's code that would (the address
// opener, the file dialog) is linked in but never runs in the browser, where
// starting one fails as a system without processes would.
#include <errno.h>
#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
