// The host program: stands in for the desktop front end. It writes the control file that the
// engine reads, calls the engine's entry point with the handshake codes, and tells the user
// where the report and the plot data file are.
#include "host_program.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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
    "Exit status: 0 the analysis completed; 1 it did not proceed (the message and the report\n"
    "say why); 2 a usage error.\n";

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

// A private directory for the control file, removed afterwards.
class PrivateDirectory {
 public:
  PrivateDirectory() {
    // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
    // writable, zero-terminated buffer, and the final name is read back from that buffer.
    std::string pattern = (fs::temp_directory_path() / "varno-run-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      // run_host catches this and turns it into a message and exit status 1.
      throw std::runtime_error("cannot create a private directory for the control file");
    }
    path_ = buffer.data();
  }
  ~PrivateDirectory() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

int call_engine(const fs::path& working_directory) {
  // The engine looks for names.dat in the current directory. The guard must be a named object: an
  // unnamed temporary would switch back at the end of its own statement, before the engine is
  // called.
  WorkingDirectory in(working_directory);
  return IVARNO(VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND);
}

int report_result(int result, const fs::path& report, const fs::path& plot, std::ostream& out,
                  std::ostream& err) {
  if (result == VARNO_RESULT_COMPLETED) {
    out << "Report:         " << report.string() << "\n"
        << "Plot data file: " << plot.string() << "\n";
    return kExitCompleted;
  }
  err << "varno: the analysis did not proceed (result code " << result << ").";
  if (fs::exists(report)) err << " The report " << report.string() << " says why.";
  err << "\n";
  return kExitNotProceeded;
}

// Relative file names inside a prepared names.dat resolve against DIR during the call. This
// function does not read that file, so its messages cannot name the report or the plot data file.
int run_names_dir(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "varno: " << dir << " is not a directory\n";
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

bool check_name_length(const fs::path& p, std::ostream& err) {
  // The length is counted in bytes of the path string, so 255 passes and 256 is refused.
  if (p.string().size() > kMaxFileNameLength) {
    err << "varno: the path " << p.string() << " is longer than " << kMaxFileNameLength
        << " characters\n";
    return false;
  }
  return true;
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
  // The path must be absolute because the engine runs in another directory, where a relative name
  // from the command line would point elsewhere.
  const fs::path input = fs::absolute(input_arg).lexically_normal();
  std::error_code ec;
  if (!fs::is_regular_file(input, ec)) {
    err << "varno: the input data file " << input.string() << " does not exist\n";
    return kExitUsage;
  }
  fs::path report = input;
  // Only the last extension is replaced: pile.v2.dat gives pile.v2.out, and pile gives pile.out.
  // An input already named pile.out yields itself as the report, which the comparison below
  // refuses.
  report.replace_extension(".out");
  fs::path plot = input;
  plot.replace_extension(".plt");
  // Stays empty when no CPT argument is given, and the checks below skip an empty path.
  fs::path cpt;
  if (cpt_arg != nullptr) {
    cpt = fs::absolute(*cpt_arg).lexically_normal();
    if (!fs::is_regular_file(cpt, ec)) {
      err << "varno: the CPT profile file " << cpt.string() << " does not exist\n";
      return kExitUsage;
    }
  }
  // Nothing is written before the names are known to be four different files: the report or
  // the plot data file would otherwise overwrite an input.
  const std::pair<const char*, const fs::path*> files[] = {{"the input data file", &input},
                                                           {"the CPT profile file", &cpt},
                                                           {"the report", &report},
                                                           {"the plot data file", &plot}};
  // Starting j after i compares each pair once: six pairs with a CPT file, three without.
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
  for (const fs::path& p : {input, report, plot, cpt}) {
    if (!p.empty() && !check_name_length(p, err)) return kExitUsage;
  }

  PrivateDirectory work;
  if (cpt_arg == nullptr) {
    // An empty CPT profile: an unused integer and a point count of zero.
    cpt = work.path() / "no-cpt-profile.cpt";
    // This path depends on the temporary directory and did not exist when the other names were
    // checked, so it needs its own check.
    if (!check_name_length(cpt, err)) return kExitUsage;
    std::ofstream empty(cpt, std::ios::binary);
    empty << "0 0\r\n";
    // Closing flushes the buffered text, so the test that follows also sees a write that fails
    // only at that point, such as on a full disk.
    empty.close();
    if (!empty) {
      err << "varno: cannot write the empty CPT profile file " << cpt.string() << "\n";
      return kExitNotProceeded;
    }
  }

  {
    // The engine reads these records by position: version text, three unused records, then input,
    // report, plot and CPT names. Binary mode keeps each line ending exactly as written. The file
    // must be closed before the engine opens it.
    std::ofstream names(work.path() / "names.dat", std::ios::binary);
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
  const int result = call_engine(work.path());
  return report_result(result, report, plot, out, err);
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
