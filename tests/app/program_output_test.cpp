// What tavo's own text on standard output and error becomes on a console: the characters, for
// standard error as for standard output, so that a console of code page 936 shows Chinese as
// written. (Wine's console without a display has no mode, so the text handed to the console is
// looked at here, and the console itself by hand.)
#include "app/system/program_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CapturedConsole : public ProgramOutput {
public:
  struct Written {
    Stream stream;
    std::u16string text;
  };
  std::vector<Written> written;

protected:
  bool IsConsole(Stream) override { return true; }
  bool WriteToConsole(Stream stream, std::u16string_view text) override {
    written.push_back({stream, std::u16string(text)});
    return true;
  }
};

TEST(ProgramOutputTest, AConsoleIsGivenTheCharactersOfEitherStream) {
  const QString message = QStringLiteral("tavo: 计算书未能导出：文件名应以 .pdf 或 .docx 结尾：x\n");
  for (const ProgramOutput::Stream stream :
       {ProgramOutput::Stream::Error, ProgramOutput::Stream::Output}) {
    SCOPED_TRACE(stream == ProgramOutput::Stream::Error ? "standard error" : "standard output");
    CapturedConsole console;
    EXPECT_TRUE(console.Write(stream, message));
    ASSERT_EQ(console.written.size(), 1u);
    EXPECT_EQ(console.written[0].stream, stream);
    EXPECT_EQ(console.written[0].text, message.toStdU16String());
  }
}

}  // namespace
