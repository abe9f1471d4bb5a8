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

struct RunFile {
  std::string description;  // how the message names it
  std::string name;
  std::optional<FileIdentity> identity;  // nothing for a file that does not exist (yet)
  // The absolute path, links of existing parts resolved: only for a file that does not exist,
  // since two existing files compare by identity (and resolving costs a look-up per part).
  std::string normalised;
};

RunFile run_file(std::string description, std::string name) {
  RunFile file{std::move(description), std::move(name), std::nullopt, {}};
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
  out.push_back(run_file(std::string("the control file ") + CONTROL_FILE_NAME, CONTROL_FILE_NAME));
  const std::string input = file_name(files.input_file_name);
  const std::string report = file_name(files.output_file_name);
  const std::string plot = file_name(files.plot_file_name);
  const std::string cpt = file_name(files.cpt_file_name);
  if (!input.empty()) {
    out.push_back(run_file(named_record(files, 5, "input data file name", input), input));
  }
  if (!report.empty()) {
    out.push_back(run_file(named_record(files, 6, "output file name", report), report));
  }
  if (!plot.empty()) {
    out.push_back(run_file(named_record(files, 7, "plot data file name", plot), plot));
  }
  if (!cpt.empty()) {
    out.push_back(run_file(named_record(files, 8, "CPT profile file name", cpt), cpt));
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

std::string required_name(const OutputUnit& unit, const std::string& field) {
  const std::string name = file_name(field);
  if (name.empty()) throw FatalIoError(unit.label() + ": no file name was given");
  return name;
}

}  // namespace

std::string file_name(const std::string& field) { return std::string(trim_trailing_blanks(field)); }

void open_report_and_plot(const FileNames& files, RunIo& io) {
  std::vector<RunFile> list = run_files(files);
  check_pairs(list);
  const std::string report = required_name(io.report, files.output_file_name);
  const std::string plot = required_name(io.plot, files.plot_file_name);
  try {
    io.report.acquire_file(report);
    io.plot.acquire_file(plot);
    // Once more with the files as opened: a name that reached a file only through a link
    // that did not resolve before the open, or a file replaced in the meantime, shows here.
    for (RunFile& file : list) {
      if (file.name == report) file.identity = io.report.identity();
      if (file.name == plot) file.identity = io.plot.identity();
    }
    check_pairs(list);
  } catch (...) {
    io.report.abandon();
    io.plot.abandon();
    throw;
  }
  io.report.start_writing();
  io.plot.start_writing();
}

}  // namespace varno
