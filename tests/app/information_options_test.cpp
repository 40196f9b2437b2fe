// tavo's --help, -h and --version: which arguments ask for them, and what is printed.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/shell/information_options.h"

namespace {

using Request = InformationOptions::Request;

struct ParseCase {
  QStringList arguments;  // after the program's name
  Request request;
};

// A switch counts only as a whole argument, wherever it stands before a bare "--": "-hv" and
// "--helpx" ask for nothing, while "--unknown" does not hide a later "--help". With both switches
// given, as in {"--help", "--version"}, help wins.
TEST(InformationOptionsTest, AnswersOnlyItsOwnSwitches) {
  const ParseCase cases[] = {
      {{}, Request::None},
      {{"report.txt"}, Request::None},
      {{"--help"}, Request::Help},
      {{"-h"}, Request::Help},
      {{"--version"}, Request::Version},
      {{"report.txt", "--version"}, Request::Version},
      {{"--unknown", "--help"}, Request::Help},
      {{"--help", "--version"}, Request::Help},
      // Arguments the start-up has always passed over stay arguments.
      {{"-v"}, Request::None},
      {{"--help-all"}, Request::None},
      {{"-hv"}, Request::None},
      {{"--helpx"}, Request::None},
      {{"--unknown"}, Request::None},
      {{"--", "--help"}, Request::None},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // A new object for each row keeps one row's parse from affecting the next.
    InformationOptions options;
    // Parse expects the program's name first, so the empty row is passed as {"tavo"}.
    EXPECT_EQ(options.Parse(QStringList{"tavo"} + c.arguments), c.request);
  }
}

TEST(InformationOptionsTest, HelpNamesEverySwitchAndTheFile) {
  InformationOptions options;
  ASSERT_EQ(options.Parse({"tavo", "--help"}), Request::Help);
  const QString help = options.Text(Request::Help);
  for (const char* expected : {"-h, --help", "--version", "[file]"}) {
    EXPECT_TRUE(help.contains(QLatin1String(expected))) << expected << " in\n"
                                                        << help.toStdString();
  }
  // The table above has "--help-all" parse as None, so the help must not offer it.
  EXPECT_FALSE(help.contains(QLatin1String("--help-all")));
}

TEST(InformationOptionsTest, VersionIsTheProgramsNameAndVersion) {
  InformationOptions options;
  // The version macro must be a string literal, since it is joined to its neighbours at compile
  // time; the closing newline belongs to the text.
  EXPECT_EQ(options.Text(Request::Version).toStdString(), "tavo " TAVO_PROJECT_VERSION "\n");
  EXPECT_TRUE(options.Text(Request::None).isEmpty());
}

}  // namespace
