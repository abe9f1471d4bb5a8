#pragma once
// The host's private folder for the control file: made fresh under the temporary directory,
// removed when the run ends, and removed as well when the run is stopped by SIGINT, SIGTERM or
// SIGHUP, after which the process ends by that signal as it would have without the folder.

#include <filesystem>
#include <string>

namespace varno_host {

class PrivateFolder {
 public:
  // Makes the folder and arms the signal handlers (a signal that the process ignores stays
  // ignored). Only one folder exists at a time.
  PrivateFolder();
  // Disarms the handlers and removes the folder with what it holds.
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file that the host writes into the folder; a stopping signal removes it too. Each name
  // may be given once, at most kMaxFiles of them.
  std::filesystem::path file(const std::string& name);

  static constexpr int kMaxFiles = 2;

 private:
  std::filesystem::path path_;
  int files_ = 0;
};

}  // namespace varno_host
