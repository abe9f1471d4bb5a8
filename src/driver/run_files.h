#pragma once
// The files of one run: the control file names.dat and the four files it names. No two of
// them may be one file (writing the report or the plot data file would destroy an input, or
// the two outputs would interleave), and the report and the plot data file are opened so that
// a second run on the same files changes neither.

#include <optional>
#include <string>

#include "common/errors.h"

#include "common/records.h"
#include "input/input_unit.h"
#include "report/output_unit.h"

namespace varno {

// The control file, found by its bare name in the working directory.
inline constexpr const char* CONTROL_FILE_NAME = "names.dat";

// The name that a fixed-length file-name field holds: the field without its trailing blanks.
std::string file_name(const std::string& field);

// Opens the files of the run so that nothing is changed before every one of them is known to
// be usable: the names are checked against each other; the input data file and the CPT profile
// file (when one is named) are opened for reading; the report and the plot data file are opened
// and locked; the names are checked once more with the files as opened; and only then are the
// report and the plot data file emptied. The run is refused when two of the control file, the
// input data file, the CPT profile file, the report and the plot data file are the same file:
// the same device and inode where the file exists, otherwise the same normalised path; the
// message names both records. An output that another run holds stops the run with a message on
// standard error; the report and the plot data file are then left as they were. An input that
// cannot be opened (missing, a directory, a FIFO) is returned, for the run to stop on once the
// report head is written, so that the report tells why.
[[nodiscard]] std::optional<FatalIoError> open_run_files(const FileNames& files, RunIo& io,
                                                         InputUnit& input, InputUnit& cpt);

}  // namespace varno
