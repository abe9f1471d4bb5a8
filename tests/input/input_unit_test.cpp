#include "input/input_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "support/test_support.h"

namespace varno {
namespace {

std::vector<std::string> lines_of(InputUnit& unit) {
  std::vector<std::string> out;
  while (auto line = unit.next_line()) out.emplace_back(*line);
  return out;
}

TEST(InputUnit, LinesOfAFileReadAsTheyAreAskedFor) {
  testing::TempDir dir;
  // Both line ends, an empty line, a line across two reads of the file (one read takes
  // 65536 bytes) and a last line without a line end.
  const std::string long_line(65000, 'x');
  testing::write_file(dir / "f.txt", "a\r\n\r\nb\n" + long_line + "\r\nlast");
  InputUnit unit(7, "input data file");
  unit.open_file((dir / "f.txt").string());
  EXPECT_EQ(lines_of(unit), (std::vector<std::string>{"a", "", "b", long_line, "last"}));
  EXPECT_EQ(unit.line_number(), 5);
}

TEST(InputUnit, ALineLongerThanTheBoundIsRefusedWithTheFileAndLine) {
  const std::string at_bound(MAX_INPUT_LINE_LENGTH, '1');
  InputUnit unit(4, "CPT profile file");
  unit.open_text("0 1\n" + at_bound + "\r\n" + at_bound + "2\n", "pile.cpt");
  unit.next_line();
  EXPECT_EQ(unit.next_line()->size(), MAX_INPUT_LINE_LENGTH);  // CR LF not counted
  try {
    unit.next_line();
    FAIL() << "a line of 65537 characters was handed out";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(std::string(e.what()),
              "unit 4 (CPT profile file 'pile.cpt'), line 3: the line is longer than 65536 "
              "characters; an input record is a line of text");
  }
}

TEST(InputUnit, WhatFollowsTheLastRecordIsNeverRead) {
  testing::TempDir dir;
  // A record, then far more than a line may hold: the reading stops after the record.
  testing::write_file(dir / "f.txt", "0 0\n" + std::string(200000, 'z'));
  InputUnit unit(4, "CPT profile file");
  unit.open_file((dir / "f.txt").string());
  EXPECT_EQ(*unit.next_line(), "0 0");
  unit.close();
  EXPECT_FALSE(unit.is_open());
}

TEST(InputUnit, ADirectoryOrAMissingFileIsNamedForWhatItIs) {
  testing::TempDir dir;
  InputUnit unit(7, "input data file");
  try {
    unit.open_file(dir.path().string());
    FAIL() << "a directory was opened";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(std::string(e.what()),
              "unit 7 (input data file '" + dir.path().string() + "'): is a directory, not a file");
  }
  try {
    unit.open_file((dir / "missing.dat").string());
    FAIL() << "a missing file was opened";
  } catch (const FatalIoError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot be opened for reading (No such file"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace varno
