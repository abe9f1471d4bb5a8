#pragma once
// The head of every report: the banner (also on the console), the file locations and the
// date and time of the analysis.

#include <string_view>

#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

void write_report_banner(OutputUnit& unit, const FileNames& files);

// Splits a file name into drive, directory, base name and extension of its absolute path,
// into the path fields of `files`. On POSIX the drive is empty.
void split_path(FileNames& files, std::string_view name);

// The input file's directory and name, and the names of the report and plot files.
void write_file_location_lines(OutputUnit& unit, FileNames& files);

// The "Time and Date of Analysis" block, from the given local time (kept in the texts).
void write_date_time_block(OutputUnit& unit, ReportTexts& texts, const LocalTime& now);

// A fixed-length text without its trailing blanks.
std::string_view trim_trailing_blanks(std::string_view text);

// The text blank-padded (or cut) to exactly `length` characters.
std::string fixed_length(std::string_view text, std::size_t length);

}  // namespace varno
