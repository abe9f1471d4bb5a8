#pragma once
// A program run as a child process of the test, as a user's shell would run it: its own
// arguments (any bytes), working directory, standard input from a given text, the test's
// environment with some variables set, and its standard output and error captured together.
// The test can signal it and waits for it with a bounded wait; a child still running when the
// object ends is killed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace varno::testing {

struct ChildOptions {
  std::vector<std::string> args;                                      // argv[1], argv[2], ...
  std::filesystem::path working_directory = {};                       // empty: the test's own
  std::string standard_input = {};                                    // a file, so not a terminal
  std::vector<std::pair<std::string, std::string>> environment = {};  // set or replaced
};

class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  void send(int signal_number) const;
  // Waits at most `limit` for the child to end; false while it still runs.
  bool wait_for_exit(std::chrono::milliseconds limit);
  bool exited() const { return exited_; }
  // The wait status (WIFEXITED, WEXITSTATUS, WIFSIGNALED, WTERMSIG); valid once it exited.
  int wait_status() const { return wait_status_; }
  // The exit status, or -1 when it did not end by exit.
  int exit_status() const;
  // What it wrote on standard output and standard error.
  std::string output() const;

 private:
  TempDir files_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int wait_status_ = 0;
};

// Waits at most `limit` until `ready` holds, looking again every millisecond.
bool wait_until(const std::function<bool()>& ready, std::chrono::milliseconds limit);

}  // namespace varno::testing
