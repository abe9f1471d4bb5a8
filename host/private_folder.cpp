#include "private_folder.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace varno_host {

namespace fs = std::filesystem;

namespace {

// What the handler may touch: paths laid down before it is armed, in static storage, so that it
// calls only unlink, rmdir, signal and raise (all async-signal-safe).
constexpr std::size_t kPathCapacity = 4096;
using PathBuffer = std::array<char, kPathCapacity>;
PathBuffer g_folder{};
std::array<PathBuffer, PrivateFolder::kMaxFiles> g_files{};
volatile std::sig_atomic_t g_armed = 0;

constexpr std::array<int, 3> kStoppingSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, kStoppingSignals.size()> g_previous{};
std::array<bool, kStoppingSignals.size()> g_installed{};

extern "C" void remove_folder_and_stop(int signal_number) {
  if (g_armed != 0) {
    g_armed = 0;
    for (const PathBuffer& file : g_files) {
      if (file[0] != '\0') ::unlink(file.data());
    }
    ::rmdir(g_folder.data());
  }
  // The signal's own action: the process ends as the signal would have ended it. The signal is
  // blocked while its handler runs, so it arrives again as the handler returns.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void copy_path(PathBuffer& buffer, const std::string& path) {
  if (path.size() >= buffer.size()) {
    throw std::runtime_error("the path " + path + " of the private directory is too long");
  }
  std::memcpy(buffer.data(), path.c_str(), path.size() + 1);
}

// Blocks the stopping signals for the lifetime of the object, so that the handler never sees
// the paths half written.
class StoppingSignalsBlocked {
 public:
  StoppingSignalsBlocked() {
    sigset_t stopping;
    sigemptyset(&stopping);
    for (int s : kStoppingSignals) sigaddset(&stopping, s);
    sigprocmask(SIG_BLOCK, &stopping, &previous_);
  }
  ~StoppingSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  StoppingSignalsBlocked(const StoppingSignalsBlocked&) = delete;
  StoppingSignalsBlocked& operator=(const StoppingSignalsBlocked&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

PrivateFolder::PrivateFolder() {
  StoppingSignalsBlocked blocked;
  if (g_armed != 0) throw std::logic_error("a private directory exists already");
  const std::string pattern = (fs::temp_directory_path() / "varno-run-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (buffer.size() > kPathCapacity) {
    throw std::runtime_error("the temporary directory " + pattern + " has too long a path");
  }
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::runtime_error("cannot create a private directory for the control file (" +
                             std::string(std::strerror(errno)) + ")");
  }
  path_ = buffer.data();
  copy_path(g_folder, path_.string());
  for (PathBuffer& file : g_files) file[0] = '\0';
  for (std::size_t i = 0; i < kStoppingSignals.size(); ++i) {
    g_installed[i] = false;
    struct sigaction current {};
    if (sigaction(kStoppingSignals[i], nullptr, &current) != 0) continue;
    // A signal that the process was started to ignore (nohup) stays ignored.
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_folder_and_stop;
    sigemptyset(&action.sa_mask);
    for (int s : kStoppingSignals) sigaddset(&action.sa_mask, s);
    g_installed[i] = sigaction(kStoppingSignals[i], &action, &g_previous[i]) == 0;
  }
  g_armed = 1;
}

PrivateFolder::~PrivateFolder() {
  StoppingSignalsBlocked blocked;
  g_armed = 0;
  for (std::size_t i = 0; i < kStoppingSignals.size(); ++i) {
    if (g_installed[i]) sigaction(kStoppingSignals[i], &g_previous[i], nullptr);
    g_installed[i] = false;
  }
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path PrivateFolder::file(const std::string& name) {
  if (files_ >= kMaxFiles) throw std::logic_error("too many files in the private directory");
  const fs::path path = path_ / name;
  StoppingSignalsBlocked blocked;
  copy_path(g_files[static_cast<std::size_t>(files_)], path.string());
  ++files_;
  return path;
}

}  // namespace varno_host
