// Tests of ReportNames: names that every file system of Linux and Windows holds, none twice.
#include "cli/report_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReportNames, AreSafeOnLinuxAndWindows) {
  const struct {
    const char* name;
    const char* file;
  } kCases[] = {
      {"Block A", "Block A.txt"},
      {"中文 名", "中文 名.txt"},
      {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j.txt"},
      {"tab\there\x7F", "tab_here_.txt"},
      {".hidden", "_hidden.txt"},
      {"trailing.", "trailing_.txt"},
      {"trailing ", "trailing_.txt"},
      {"CON", "_CON.txt"},
      {"con", "_con.txt"},
      {"nul.txt", "_nul.txt.txt"},
      {"Aux.tar.gz", "_Aux.tar.gz.txt"},
      {"com1", "_com1.txt"},
      {"LPT9 .log", "_LPT9 .log.txt"},
      {"prn_", "prn_.txt"},    // not a device: the name goes on
      {"COM10", "COM10.txt"},  // only one digit makes a device
      {"CONSOLE", "CONSOLE.txt"},
      {"console.con", "console.con.txt"},  // a device's name as the extension is harmless
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ReportNames names;
    EXPECT_EQ(names.Take(c.name, 1), c.file);
  }
}

TEST(ReportNames, ASafeNameTakenOrUnusableFallsBackToTheRow) {
  ReportNames names;
  EXPECT_EQ(names.Take("CON", 1), "_CON.txt");
  EXPECT_EQ(names.Take("_CON", 2), "row-2.txt");  // the same file as row 1's
  EXPECT_EQ(names.Take("a:b", 3), "a_b.txt");
  EXPECT_EQ(names.Take("a?b", 4), "row-4.txt");
  EXPECT_EQ(names.Take("", 5), "row-5.txt");
  EXPECT_EQ(names.Take("row-1", 6), "row-6.txt");
  EXPECT_EQ(names.Take(std::string(201, 'x'), 7), "row-7.txt");
  EXPECT_EQ(names.Take(std::string(200, 'x'), 8), std::string(200, 'x') + ".txt");
}

}  // namespace
