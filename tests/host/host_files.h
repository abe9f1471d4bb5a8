#pragma once
// What the host program's tests share: the built host program, and a folder's files as they
// are, to show that a run left every one of them as it was.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "support/child_process.h"
#include "support/test_support.h"

namespace varno::testing {

// The host program built beside the tests.
inline std::filesystem::path host_program() {
  return std::filesystem::path(VARNO_BINARY_DIR) / "varno";
}

// Every file, folder and link under `dir` by its path relative to `dir`, with a file's
// contents (a folder is marked "<folder>", a link by its target, a FIFO "<fifo>").
inline std::map<std::string, std::string> folder_contents(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path relative = fs::relative(it->path(), dir);
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) {
      out[relative] = "<link to " + fs::read_symlink(it->path()).string() + ">";
    } else if (fs::is_directory(status)) {
      out[relative] = "<folder>";
    } else if (fs::is_fifo(status)) {
      out[relative] = "<fifo>";
    } else {
      out[relative] = read_file(it->path());
    }
  }
  return out;
}

// The names whose entries differ between two readings of a folder, one per line: "changed",
// "new" or "gone" before each; empty when the folder is as it was.
inline std::string folder_changes(const std::map<std::string, std::string>& before,
                                  const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, contents] : before) {
    const auto now = after.find(name);
    if (now == after.end()) {
      out += "gone: " + name + "\n";
    } else if (now->second != contents) {
      out += "changed: " + name + "\n";
    }
  }
  for (const auto& [name, contents] : after) {
    if (!before.contains(name)) out += "new: " + name + "\n";
  }
  return out;
}

// A run of the host program that must end within a minute; one that does not is killed and
// reported with exit status -1.
struct HostRun {
  int exit_status = -1;
  std::string output;
};

inline HostRun run_host_program(const ChildOptions& options,
                                std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  ChildProcess child(host_program(), options);
  HostRun run;
  if (child.wait_for_exit(limit)) {
    run.exit_status = child.exit_status();
  } else {
    run.output = "<still running after " + std::to_string(limit.count()) + " ms; killed>\n";
  }
  run.output += child.output();
  return run;
}

}  // namespace varno::testing
