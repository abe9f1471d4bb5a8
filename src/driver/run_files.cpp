#include "driver/run_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/errors.h"
#include "common/file_identity.h"
#include "report/report_head.h"

namespace varno {

namespace {

// Which file of the run a name stands for, so that its identity can be taken from the unit
// once it is open.
enum class Role { CONTROL, INPUT, REPORT, PLOT, CPT };

struct RunFile {
  Role role;
  std::string description;  // how the message names it
  std::string name;
  std::optional<FileIdentity> identity;  // nothing for a file that does not exist (yet)
  // The absolute path, links of existing parts resolved: only for a file that does not exist,
  // since two existing files compare by identity (and resolving costs a look-up per part).
  std::string normalised;
};

RunFile run_file(Role role, std::string description, std::string name) {
  RunFile file{role, std::move(description), std::move(name), std::nullopt, {}};
  file.identity = identity_of_path(file.name);
  if (file.identity) return file;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file.name, ec);
  std::filesystem::path path = std::filesystem::weakly_canonical(absolute, ec);
  if (ec) path = absolute.lexically_normal();
  file.normalised = path.string();
  return file;
}

std::string named_record(const FileNames& files, int record, const char* what,
                         const std::string& name) {
  const std::string where = files.names_typed_at_console && record <= 7
                                ? std::string("the ") + what + " typed at the console"
                                : "record " + std::to_string(record) + " (" + what + ")";
  return where + " '" + name + "'";
}

// The control file, then the files named in it in the order of its records.
std::vector<RunFile> run_files(const FileNames& files) {
  std::vector<RunFile> out;
  out.push_back(run_file(Role::CONTROL, std::string("the control file ") + CONTROL_FILE_NAME,
                         CONTROL_FILE_NAME));
  const struct {
    Role role;
    int record;
    const char* what;
    const std::string& field;
  } named[] = {{Role::INPUT, 5, "input data file name", files.input_file_name},
               {Role::REPORT, 6, "output file name", files.output_file_name},
               {Role::PLOT, 7, "plot data file name", files.plot_file_name},
               {Role::CPT, 8, "CPT profile file name", files.cpt_file_name}};
  for (const auto& n : named) {
    const std::string name = file_name(n.field);
    if (!name.empty()) {
      out.push_back(run_file(n.role, named_record(files, n.record, n.what, name), name));
    }
  }
  return out;
}

bool same_file(const RunFile& a, const RunFile& b) {
  if (a.identity && b.identity) return *a.identity == *b.identity;
  if (a.identity || b.identity) return false;
  return a.normalised == b.normalised;
}

[[noreturn]] void refuse_same_file(const RunFile& a, const RunFile& b) {
  throw FatalIoError(std::string("unit 2 (control file '") + CONTROL_FILE_NAME +
                     "'): " + b.description + " and " + a.description +
                     " are the same file; every file of a run needs a name of its own, so that "
                     "no input is overwritten and the report and the plot data file stay apart. "
                     "Nothing was written.");
}

void check_pairs(const std::vector<RunFile>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (same_file(list[i], list[j])) refuse_same_file(list[i], list[j]);
    }
  }
}

template <typename Unit>
std::string required_name(const Unit& unit, const std::string& field) {
  const std::string name = file_name(field);
  if (name.empty()) throw FatalIoError(unit.label() + ": no file name was given");
  return name;
}

}  // namespace

std::string file_name(const std::string& field) { return std::string(trim_trailing_blanks(field)); }

std::optional<FatalIoError> open_run_files(const FileNames& files, RunIo& io, InputUnit& input,
                                           InputUnit& cpt) {
  std::vector<RunFile> list = run_files(files);
  check_pairs(list);
  const std::string input_name = required_name(input, files.input_file_name);
  const std::string report = required_name(io.report, files.output_file_name);
  const std::string plot = required_name(io.plot, files.plot_file_name);
  const std::string cpt_name = file_name(files.cpt_file_name);
  std::optional<FatalIoError> unusable_input;
  try {
    // The inputs first, so that their identities as opened are checked before any output is
    // emptied. An input that cannot be opened has no contents that an output could overwrite:
    // its message goes into the report like that of any other fatal input error.
    try {
      input.open_file(input_name);
      if (!cpt_name.empty()) cpt.open_file(cpt_name);
    } catch (const FatalIoError& e) {
      unusable_input = e;
      input.close();
      cpt.close();
    }
    io.report.acquire_file(report);
    io.plot.acquire_file(plot);
    // Once more with the files as opened: a name that reached a file only through a link
    // that did not resolve before the open, or a file replaced in the meantime, shows here.
    for (RunFile& file : list) {
      if (file.role == Role::INPUT && input.is_open()) file.identity = input.identity();
      if (file.role == Role::CPT && cpt.is_open()) file.identity = cpt.identity();
      if (file.role == Role::REPORT) file.identity = io.report.identity();
      if (file.role == Role::PLOT) file.identity = io.plot.identity();
    }
    check_pairs(list);
  } catch (...) {
    io.report.abandon();
    io.plot.abandon();
    input.close();
    cpt.close();
    throw;
  }
  io.report.start_writing();
  io.plot.start_writing();
  return unusable_input;
}

}  // namespace varno
