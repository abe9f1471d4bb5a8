/*
 * Turns file names and a local time into the head records of a report. The layouts are parsed once
 * during static initialization, except that of the date line, which depends on the month. File
 * names pass through split_path, which leaves blank-padded parts in the path fields of FileNames;
 * the location lines read them back without the padding. Those fields are shared by all three
 * files, so each split must be written out before the next one overwrites it.
 */
#include "report/report_head.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace varno {

namespace {

const Layout kBanner(
    "(5X,73('='),/,/,20X,'  VARNO for Windows, Version ',A12,/,/,"
    "20X,'   A Program for Analyzing the Axial Capacity ',/,"
    "20X,'   and Short-term Settlement of Driven Piles ',/,"
    "20X,'             under Axial Loading. ',/,"
    "/,5X,73('='),/,/)");

const Layout kInputLocation(
    "(5X,'Path to file locations      : ',A,A,/,5X,'Name of input data file     : ',A,A)");
const Layout kOutputName("(5X,'Name of output file         : ',A,A)");
const Layout kPlotName("(5X,'Name of plot output file    : ',A,A)");

const Layout kDateHead("(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)");

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

constexpr std::size_t kDriveLength = 3;
constexpr std::size_t kDirectoryLength = 256;
constexpr std::size_t kNameLength = 256;
constexpr std::size_t kExtensionLength = 5;

}  // namespace

// The result is a view into the caller's characters, which must outlive it; a text of blanks only
// gives an empty view.
std::string_view trim_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// With length 5, "abc" gains two blanks and "abcdefg" becomes "abcde".
std::string fixed_length(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, length));
  out.resize(length, ' ');
  return out;
}

void write_report_banner(OutputUnit& unit, const FileNames& files) {
  // Kept in a named string so that the text outlives the view handed to write.
  const std::string version = fixed_length(files.version_text, VERSION_TEXT_LENGTH);
  write(unit, kBanner, {std::string_view(version)});
}

void split_path(FileNames& files, std::string_view name) {
  // Blanked first, so that the early returns below leave blank parts instead of those of the
  // previous file. The name must therefore not be a view of one of these fields.
  files.path_drive = fixed_length("", kDriveLength);
  files.path_directory = fixed_length("", kDirectoryLength);
  files.path_name = fixed_length("", kNameLength);
  files.path_extension = fixed_length("", kExtensionLength);

  const std::string trimmed(trim_trailing_blanks(name));
  if (trimmed.empty()) return;
  std::error_code ec;
  // Normalizing works on the text alone: /data/run/../pile.in becomes /data/pile.in, without
  // following links on disk.
  const std::filesystem::path full = std::filesystem::absolute(trimmed, ec).lexically_normal();
  if (ec) return;
  const std::string text = full.generic_string();
  if (text.size() > static_cast<std::size_t>(MAX_FULL_PATH_LENGTH)) return;

  // POSIX paths have no drive; the directory runs from the first to the last separator.
  const std::size_t last_separator = text.rfind('/');
  const std::size_t first_separator = text.find('/');
  std::string directory;
  std::string leaf = text;
  if (last_separator != std::string::npos) {
    directory = text.substr(first_separator, last_separator - first_separator + 1);
    leaf = text.substr(last_separator + 1);
  }
  // Only the last period splits, and it stays with the extension: /data/run/pile.v2.in gives
  // directory /data/run/, base pile.v2 and extension .in.
  const std::size_t period = leaf.rfind('.');
  std::string base = leaf;
  std::string extension;
  if (period != std::string::npos) {
    base = leaf.substr(0, period);
    extension = leaf.substr(period);
  }
  files.path_directory = fixed_length(directory, kDirectoryLength);
  files.path_name = fixed_length(base, kNameLength);
  files.path_extension = fixed_length(extension, kExtensionLength);
}

void write_file_location_lines(OutputUnit& unit, FileNames& files) {
  // Each file by its own name and extension, as the report's reader finds it on disk.
  split_path(files, files.input_file_name);
  write(unit, kInputLocation,
        {trim_trailing_blanks(files.path_drive), trim_trailing_blanks(files.path_directory),
         trim_trailing_blanks(files.path_name), trim_trailing_blanks(files.path_extension)});

  split_path(files, files.output_file_name);
  write(unit, kOutputName,
        {trim_trailing_blanks(files.path_name), trim_trailing_blanks(files.path_extension)});

  split_path(files, files.plot_file_name);
  write(unit, kPlotName,
        {trim_trailing_blanks(files.path_name), trim_trailing_blanks(files.path_extension)});

  write_list(unit);
}

void write_date_time_block(OutputUnit& unit, ReportTexts& texts, const LocalTime& now) {
  // Stored before the month is tested, so the texts keep the time even when a month outside 1 to
  // 12 leaves the heading without a date line.
  texts.year = now.year;
  texts.month = now.month;
  texts.day = now.day;
  texts.hour = now.hour;
  texts.minutes = now.minutes;
  texts.seconds = now.seconds;
  write(unit, kDateHead);
  if (now.month < 1 || now.month > 12) return;
  // The month name becomes part of the quoted text, so this layout is parsed on each call. Month
  // 3, day 5 of 2024 prints as March 05, 2024, with I2.2 supplying the leading zero.
  const std::string layout = std::string("(15X,'Date:  ") +
                             kMonthNames[static_cast<std::size_t>(now.month - 1)] +
                             " ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)";
  write(unit, Layout(layout),
        {std::int32_t{now.day}, std::int32_t{now.year}, std::int32_t{now.hour},
         std::int32_t{now.minutes}, std::int32_t{now.seconds}});
}

}  // namespace varno
