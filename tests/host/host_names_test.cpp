// File names given to the host program that its control file cannot hold as they are. The
// control file holds one name per line, read without its trailing blanks, in a field of 255
// characters: a name with a line end in it becomes several records (its parts name the report
// and the plot data file), one with another control character is taken for a damaged record
// (and the engine would ask for the names on its standard input), and one ending in a blank
// names another file. Each is refused before anything is written, and every file in the folder
// stays as it was. The host program runs as a user's shell would run it, in a folder of its own,
// with a standard input that is not a terminal.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/host_files.h"
#include "input/input_file_builder.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// What one case needs. "{dir}" in any text stands for the folder that the case runs in.
struct NameSetup {
  std::vector<std::pair<std::string, std::string>> files;  // relative name, contents
  std::vector<std::string> args;
  std::string message;                 // a fragment of what the host writes
  std::string typed = "";              // standard input
  std::string working_directory = "";  // relative to the folder
  int exit_status = 2;
};

struct HostileName {
  const char* what;
  // The case for a folder whose path has the given length (names of a given full length).
  std::function<NameSetup(std::size_t dir_length)> setup;
};

std::function<NameSetup(std::size_t)> fixed(NameSetup setup) {
  return [setup](std::size_t) { return setup; };
}

std::string with_dir(std::string text, const std::string& dir) {
  for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
    text.replace(at, 5, dir);
    at += dir.size();
  }
  return text;
}

const std::string kInput = testing::InputFileBuilder{}.text("\r\n");
const std::string kNoCpt = "0 0\r\n";
const std::string kNamesRule =
    ". Nothing was written: a file name in the control file is one line of text of at most 255 "
    "characters, without control characters and without a blank at either end.";

const HostileName kNames[] = {
    // A loop over the folder's files (find | while read) hands the host a name with a carriage
    // return; the loop's next lines wait on its standard input.
    {"carriage return in the input name, inside a loop over the folder",
     fixed({{{"p0\r.dat", kInput},
             {"p1.dat", kInput},
             {"p2.dat", kInput},
             {"p3.dat", kInput},
             {"p4.dat", kInput},
             {"p5.dat", kInput}},
            {"{dir}/p0\r.dat"},
            "varno: the input data file name '{dir}/p0\\r.dat' holds the control character \\r" +
                kNamesRule,
            "{dir}/p1.dat\n{dir}/p2.dat\n{dir}/p3.dat\n{dir}/p4.dat\n"})},
    // Each line of the name would be a record: the second names the report, the third the plot
    // data file.
    {"input name of four lines, the second naming an unrelated file",
     fixed({{{"real.dat\n{dir}/victim.txt\n{dir}/other.plt\nx.cpt", kInput},
             {"real.dat", kInput},
             {"victim.txt", "the user's own text\n"}},
            {"{dir}/real.dat\n{dir}/victim.txt\n{dir}/other.plt\nx.cpt"},
            "varno: the input data file name '{dir}/real.dat\\n{dir}/victim.txt\\n{dir}/"
            "other.plt\\nx.cpt' holds the control character \\n"})},
    {"CPT profile file name of two lines, the first naming another file",
     fixed({{{"pile.dat", kInput}, {"pile.cpt\nx", kNoCpt}, {"pile.cpt", kNoCpt}},
            {"{dir}/pile.dat", "{dir}/pile.cpt\nx"},
            "varno: the CPT profile file name '{dir}/pile.cpt\\nx' holds the control character "
            "\\n"})},
    // The control file's names are read without their trailing blanks: tb.dat would be analysed.
    {"input name ending in a blank, beside the file without it",
     fixed({{{"tb.dat ", kInput}, {"tb.dat", kInput}},
            {"{dir}/tb.dat "},
            "varno: the input data file name '{dir}/tb.dat ' ends with a blank" + kNamesRule})},
    {"input name beginning with a blank",
     fixed({{{" lb.dat", kInput}},
            {" lb.dat"},
            "varno: the input data file name ' lb.dat' begins with a blank"})},
    {"CPT profile file name ending in a blank",
     fixed({{{"pile.dat", kInput}, {"pile.cpt ", kNoCpt}, {"pile.cpt", kNoCpt}},
            {"{dir}/pile.dat", "{dir}/pile.cpt "},
            "varno: the CPT profile file name '{dir}/pile.cpt ' ends with a blank"})},
    {"tab in the input name",
     fixed({{{"a\tb.dat", kInput}},
            {"{dir}/a\tb.dat"},
            "varno: the input data file name '{dir}/a\\tb.dat' holds the control character \\t"})},
    {"delete character in the input name",
     fixed({{{"a\x7f.dat", kInput}},
            {"{dir}/a\x7f.dat"},
            "varno: the input data file name '{dir}/a\\x7F.dat' holds the control character "
            "\\x7F"})},
    {"escape character in the CPT profile file name",
     fixed({{{"pile.dat", kInput}, {"\x1b[2J.cpt", kNoCpt}},
            {"{dir}/pile.dat", "{dir}/\x1b[2J.cpt"},
            "varno: the CPT profile file name '{dir}/\\x1B[2J.cpt' holds the control character "
            "\\x1B"})},
    // A relative name is written with the working directory before it: the whole path counts.
    {"relative input name in a folder whose name holds a line end",
     fixed({{{"run\nx/pile.dat", kInput}},
            {"pile.dat"},
            "varno: the input data file name 'pile.dat' (as a full path '{dir}/run\\nx/pile.dat') "
            "holds the control character \\n",
            "",
            "run\nx"})},
    // 255 characters are the field; a longer name cut to fit would be another file.
    {"input name longer than 255 characters as a full path",
     [](std::size_t dir_length) {
       const std::string name = std::string(200, 'd') + "/" + std::string(100, 'n') + ".dat";
       return NameSetup{{{name, kInput}},
                        {"{dir}/" + name},
                        "varno: the input data file name '{dir}/" + name + "' is " +
                            std::to_string(dir_length + 1 + name.size()) + " characters long" +
                            kNamesRule};
     }},
    // A full path of 255 characters with the extension .d: the report's .out makes 257.
    {"report name, from an input name of 255 characters, longer than 255",
     [](std::size_t dir_length) {
       const std::string base(255 - dir_length - 1 - 2, 'n');
       return NameSetup{
           {{base + ".d", kInput}},
           {"{dir}/" + base + ".d"},
           "varno: the report name '{dir}/" + base + ".out' is 257 characters long" + kNamesRule};
     }},
    {"empty input name", fixed({{}, {""}, "varno: the input data file name '' is empty"})},
    // A control file that a front end left with a damaged name record: the engine would ask for
    // the names on its standard input, which holds other lines, not a user's answers.
    {"control file with a carriage return in a name record, standard input not a terminal",
     fixed({{{"names.dat", testing::control_file("pile.dat", "pi\rle.out")},
             {"pile.dat", kInput},
             {"pile.cpt", kNoCpt},
             {"victim.txt", "the user's own text\n"},
             {"victim.plt", "the user's own plot\n"}},
            {"--names-dir", "{dir}"},
            "unit 2 (control file 'names.dat'), line 6, record 6 (output file name): the record "
            "holds control characters, so it is no file name; the file names are asked for on "
            "the console only when standard input is a terminal, and it is not. Nothing was "
            "written.",
            "pile.dat\nvictim.txt\nvictim.plt\n",
            "",
            1})},
};

TEST(HostNames, EachIsRefusedBeforeAnythingIsWrittenAndEveryFileStaysAsItWas) {
  for (const HostileName& c : kNames) {
    testing::TempDir dir;
    testing::TempDir temporary;  // the host's private folder goes here
    const std::string d = dir.path().string();
    const NameSetup s = c.setup(d.size());
    for (const auto& [name, contents] : s.files) {
      const fs::path path = dir / with_dir(name, d);
      fs::create_directories(path.parent_path());
      testing::write_file(path, contents);
    }
    const auto before = testing::folder_contents(dir.path());
    testing::ChildOptions options;
    for (const std::string& a : s.args) options.args.push_back(with_dir(a, d));
    options.standard_input = with_dir(s.typed, d);
    options.working_directory = dir / s.working_directory;
    options.environment = {{"TMPDIR", temporary.path().string()}};
    const testing::HostRun run = testing::run_host_program(options);
    const std::string message = with_dir(s.message, d);
    EXPECT_EQ(run.exit_status, s.exit_status) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos)
        << c.what << "\nexpected: " << message << "\n"
        << run.output;
    EXPECT_EQ(testing::folder_changes(before, testing::folder_contents(dir.path())), "")
        << c.what << "\n"
        << run.output;
    EXPECT_TRUE(fs::is_empty(temporary.path())) << c.what;
  }
}

}  // namespace
}  // namespace varno
