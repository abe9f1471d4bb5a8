/*
 * Runs IVARNO from an empty temporary directory and checks both the code it returns and the files
 * it leaves, because the call takes two handshake codes and no path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"
#include "varno/varno.h"

namespace varno {
namespace {

struct Handshake {
  std::int32_t first;
  std::int32_t second;
  std::int32_t result;
};

// A rejected call touches no file: not even names.dat is looked for, so none appears.
TEST(Handshake, WrongCodesAreRejectedWithoutTouchingAFile) {
  // The third row has both codes wrong and expects the first-code result, so the first code is
  // judged before the second.
  const Handshake cases[] = {
      {VARNO_HANDSHAKE_FIRST + 1, VARNO_HANDSHAKE_SECOND, VARNO_RESULT_WRONG_FIRST_CODE},
      {0, 0, VARNO_RESULT_WRONG_FIRST_CODE},
      {-VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND + 7, VARNO_RESULT_WRONG_FIRST_CODE},
      {VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND - 1, VARNO_RESULT_NOT_PROCEEDED},
      {VARNO_HANDSHAKE_FIRST, 0, VARNO_RESULT_NOT_PROCEEDED},
  };
  for (const Handshake& c : cases) {
    testing::TempDir dir;
    // Declared after dir, so it is destroyed before dir.
    testing::ScopedWorkingDirectory cwd(dir.path());
    EXPECT_EQ(IVARNO(c.first, c.second), c.result) << c.first << " " << c.second;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

TEST(Handshake, AMissingControlFileIsReportedNotCreated) {
  testing::TempDir dir;
  testing::ScopedWorkingDirectory cwd(dir.path());
  // Both codes match here, yet the result equals that of a wrong second code.
  EXPECT_EQ(IVARNO(VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND), VARNO_RESULT_NOT_PROCEEDED);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "names.dat"));
}

}  // namespace
}  // namespace varno
