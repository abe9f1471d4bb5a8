// The host program: stands in for the desktop front end. It writes the control file that the
// engine reads, calls the engine's entry point with the handshake codes, and tells the user
// where the report and the plot data file are.
#include "host_program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "private_folder.h"
#include "varno/varno.h"

namespace varno_host {

namespace fs = std::filesystem;

namespace {

// The usage text below states these three values to the user, so a change here must be made there
// too.
constexpr int kExitCompleted = 0;
constexpr int kExitNotProceeded = 1;
constexpr int kExitUsage = 2;
constexpr std::size_t kMaxFileNameLength = 255;  // a file-name record of the control file
constexpr const char* kVersionText = "1.0";

const char* const kUsage =
    "usage: varno INPUT [CPT]\n"
    "       varno --names-dir DIR\n"
    "       varno --help\n"
    "\n"
    "Analyses the axial capacity and load-settlement of one driven pile.\n"
    "\n"
    "  varno INPUT [CPT]      analyse the input data file INPUT, with the CPT profile file\n"
    "                         CPT (without one, the analysis has no CPT profile). The report\n"
    "                         and the plot data file are written beside INPUT, named after it\n"
    "                         with the extensions .out and .plt. A names.dat of yours is never\n"
    "                         touched: the control file is prepared in a private directory.\n"
    "  varno --names-dir DIR  run the control file DIR/names.dat that a front end prepared,\n"
    "                         exactly as the engine does, with DIR as the working directory.\n"
    "\n"
    "Exit status: 0 the analysis completed; 1 it did not proceed (the messages say why, and\n"
    "the report where this run wrote the reason into it); 2 a usage error, among them a file\n"
    "name that the control file cannot hold as it is (a control character, a blank at either\n"
    "end, more than 255 characters as a full path) and an input that is no regular file. A run\n"
    "stopped by SIGINT, SIGTERM or SIGHUP removes its private directory and ends by that\n"
    "signal.\n";

// Changes the working directory for the lifetime of the object.
class WorkingDirectory {
 public:
  // The initialiser saves the old directory before the body changes it. If the change throws, the
  // working directory is still the old one and no destructor runs, so nothing needs undoing.
  explicit WorkingDirectory(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~WorkingDirectory() {
    // The overload taking an error code reports failure without throwing, because an exception
    // that leaves a destructor would end the program.
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  // A copy would restore the directory a second time, possibly after other code had moved on.
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  fs::path previous_;
};

int call_engine(const fs::path& working_directory) {
  // The engine looks for names.dat in the current directory. The guard must be a named object: an
  // unnamed temporary would switch back at the end of its own statement, before the engine is
  // called.
  WorkingDirectory in(working_directory);
  return IVARNO(VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND);
}

// A name as the messages show it: a control character as its escape (\r, \n, \t, \xHH), so that
// the message stays one line and shows what the name holds.
std::string shown(std::string_view name) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// Why a name cannot stand in a record of the control file as it is, or nothing when it can. The
// engine reads each name record up to its line end and without its trailing blanks, in a field
// of 255 characters, and takes a record with a control character for a damaged one: a line end
// in a name makes records of its parts (naming the report and the plot data file), a blank at
// its end names another file.
std::optional<std::string> unfit_for_control_file(std::string_view name) {
  if (name.empty()) return "is empty";
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "holds the control character " + shown(std::string(1, c));
  }
  if (name.front() == ' ') return std::string("begins with a blank");
  if (name.back() == ' ') return std::string("ends with a blank");
  if (name.size() > kMaxFileNameLength) {
    return "is " + std::to_string(name.size()) + " characters long";
  }
  return std::nullopt;
}

constexpr const char* kUnfitNameRule =
    ". Nothing was written: a file name in the control file is one line of text of at most 255 "
    "characters, without control characters and without a blank at either end.\n";

// Checks a name as the user gave it and as the control file would hold it (the full path);
// false, with the message, when either cannot stand there.
bool check_name(const char* what, const std::string& given, const fs::path& written,
                std::ostream& err) {
  std::optional<std::string> why = unfit_for_control_file(given);
  std::string full_path;
  if (!why) {
    why = unfit_for_control_file(written.string());
    if (written.string() != given)
      full_path = " (as a full path '" + shown(written.string()) + "')";
  }
  if (!why) return true;
  err << "varno: the " << what << " name '" << shown(given) << "'" << full_path << " " << *why
      << kUnfitNameRule;
  return false;
}

// An input that exists and is a regular file; false, with the message, otherwise.
bool check_input_file(const char* what, const fs::path& path, std::ostream& err) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  std::string why;
  if (status.type() == fs::file_type::not_found) {
    why = "does not exist";
  } else if (ec) {
    why = "cannot be examined (" + ec.message() + ")";
  } else if (status.type() == fs::file_type::directory) {
    why = "is a directory";
  } else if (status.type() != fs::file_type::regular) {
    const fs::file_type type = status.type();
    why = std::string("is not a regular file (") +
          (type == fs::file_type::fifo        ? "a FIFO"
           : type == fs::file_type::character ? "a character device"
           : type == fs::file_type::block     ? "a block device"
           : type == fs::file_type::socket    ? "a socket"
                                              : "of an unknown kind") +
          ")";
  } else {
    return true;
  }
  err << "varno: the " << what << " " << path.string() << " " << why << "; nothing was written\n";
  return false;
}

// The report as it was before the call, to tell afterwards whether this run wrote it: the
// engine empties and rewrites the report once it holds it, which moves its change time. A run
// that did not get the report (another run holds it, it cannot be opened, an input could not
// be opened) leaves it as it was.
struct ReportState {
  bool exists = false;
  bool regular = false;
  struct stat status {};
};

ReportState report_state(const fs::path& report) {
  ReportState state;
  state.exists = ::stat(report.c_str(), &state.status) == 0;
  state.regular = state.exists && S_ISREG(state.status.st_mode);
  return state;
}

bool same_time(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether another run holds the report now (the engine locks it for the whole run). The test
// takes a shared lock for a moment, as any reader may; only a run that holds the report
// exclusively refuses it.
bool held_by_another_run(const fs::path& report, const ReportState& state) {
  if (!state.regular) return false;
  const int descriptor = ::open(report.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return false;
  bool held = false;
  if (::flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
    held = errno == EWOULDBLOCK;
  } else {
    ::flock(descriptor, LOCK_UN);
  }
  ::close(descriptor);
  return held;
}

// Whether this run wrote the report: a report that another run held before the call, or that
// the call left as it was (the same file, size and times), or left empty, is not this run's.
bool written_by_this_run(const ReportState& before, bool held_before, const fs::path& report) {
  if (held_before) return false;
  const ReportState after = report_state(report);
  if (!after.regular || after.status.st_size == 0) return false;
  if (!before.exists) return true;
  if (after.status.st_dev != before.status.st_dev || after.status.st_ino != before.status.st_ino) {
    return false;
  }
  return after.status.st_size != before.status.st_size ||
         !same_time(after.status.st_mtim, before.status.st_mtim) ||
         !same_time(after.status.st_ctim, before.status.st_ctim);
}

int report_result(int result, const fs::path& report, const fs::path& plot, bool report_written,
                  std::ostream& out, std::ostream& err) {
  if (result == VARNO_RESULT_COMPLETED) {
    out << "Report:         " << report.string() << "\n"
        << "Plot data file: " << plot.string() << "\n";
    return kExitCompleted;
  }
  err << "varno: the analysis did not proceed (result code " << result << ").";
  if (report_written) err << " The report " << report.string() << " says why.";
  err << "\n";
  return kExitNotProceeded;
}

int run_names_dir(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "varno: " << dir
        << (fs::exists(dir, ec) ? " is not a directory\n" : " does not exist\n");
    return kExitUsage;
  }
  const int result = call_engine(dir);
  if (result == VARNO_RESULT_COMPLETED) {
    out << "The analysis of " << (fs::path(dir) / "names.dat").string() << " completed.\n";
    return kExitCompleted;
  }
  err << "varno: the analysis did not proceed (result code " << result << ").\n";
  return kExitNotProceeded;
}

// Whether two names reach one file: the same file where both exist, else the same normalised
// path (links of the existing part resolved).
bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // Comparing the files themselves also catches hard and symbolic links, whose paths differ. The
  // path comparison below serves outputs that have not been created yet.
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

int run_input(const std::string& input_arg, const std::string* cpt_arg, std::ostream& out,
              std::ostream& err) {
  // Every name is checked before anything is written: first as given, then as the control file
  // would hold it.
  const fs::path input =
      input_arg.empty() ? fs::path() : fs::absolute(input_arg).lexically_normal();
  if (!check_name("input data file", input_arg, input, err)) return kExitUsage;
  fs::path cpt;
  if (cpt_arg != nullptr) {
    cpt = cpt_arg->empty() ? fs::path() : fs::absolute(*cpt_arg).lexically_normal();
    if (!check_name("CPT profile file", *cpt_arg, cpt, err)) return kExitUsage;
  }
  if (!check_input_file("input data file", input, err)) return kExitUsage;
  if (cpt_arg != nullptr && !check_input_file("CPT profile file", cpt, err)) return kExitUsage;
  fs::path report = input;
  report.replace_extension(".out");
  fs::path plot = input;
  plot.replace_extension(".plt");
  if (!check_name("report", report.string(), report, err)) return kExitUsage;
  if (!check_name("plot data file", plot.string(), plot, err)) return kExitUsage;
  // Nothing is written before the names are known to be four different files: the report or
  // the plot data file would otherwise overwrite an input.
  const std::pair<const char*, const fs::path*> files[] = {{"the input data file", &input},
                                                           {"the CPT profile file", &cpt},
                                                           {"the report", &report},
                                                           {"the plot data file", &plot}};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (files[i].second->empty() || files[j].second->empty()) continue;
      if (same_file(*files[i].second, *files[j].second)) {
        err << "varno: " << files[i].first << " " << files[i].second->string() << " and "
            << files[j].first << " " << files[j].second->string()
            << " are the same file; nothing was written (the report and the plot data file are "
               "named after the input data file with the extensions .out and .plt)\n";
        return kExitUsage;
      }
    }
  }

  PrivateFolder work;
  const fs::path names_file = work.file("names.dat");
  if (cpt_arg == nullptr) {
    // An empty CPT profile: an unused integer and a point count of zero.
    cpt = work.file("no-cpt-profile.cpt");
    if (!check_name("empty CPT profile file", cpt.string(), cpt, err)) return kExitUsage;
    std::ofstream empty(cpt, std::ios::binary);
    empty << "0 0\r\n";
    empty.close();
    if (!empty) {
      err << "varno: cannot write the empty CPT profile file " << cpt.string() << "\n";
      return kExitNotProceeded;
    }
  }

  {
    std::ofstream names(names_file, std::ios::binary);
    names << kVersionText << "\r\n"
          << "varno host program\r\n"
          << "control file for one analysis\r\n"
          << "-\r\n"
          << input.string() << "\r\n"
          << report.string() << "\r\n"
          << plot.string() << "\r\n"
          << cpt.string() << "\r\n";
    names.close();
    if (!names) {
      err << "varno: cannot write the control file\n";
      return kExitNotProceeded;
    }
  }
  const ReportState before = report_state(report);
  const bool held_before = held_by_another_run(report, before);
  const int result = call_engine(work.path());
  const bool report_written =
      result != VARNO_RESULT_COMPLETED && written_by_this_run(before, held_before, report);
  return report_result(result, report, plot, report_written, out, err);
}

}  // namespace

int run_host(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // Skips the program name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // Help is recognised only as the sole argument; with a second one it falls through to the
    // usage error and exit status 2.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
      out << kUsage;
      return kExitCompleted;
    }
    if (args.size() == 2 && args[0] == "--names-dir") return run_names_dir(args[1], out, err);
    // A leading dash marks an option, so an input file with such a name has to be given as
    // ./-name.
    if ((args.size() == 1 || args.size() == 2) && !args[0].starts_with("-")) {
      return run_input(args[0], args.size() == 2 ? &args[1] : nullptr, out, err);
    }
  } catch (const std::exception& e) {
    err << "varno: " << e.what() << "\n";
    return kExitNotProceeded;
  }
  err << kUsage;
  return kExitUsage;
}

}  // namespace varno_host
