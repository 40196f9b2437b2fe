// A template's group box as drawn: its frame runs through the middle of its title, broken where
// the title stands, with the title's text inside the break.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/gui/template_group_box.h"
#include "tests/support/gui_application.h"

namespace {

constexpr QRgb kBackground = 0xffff00ffu;  // a colour no style draws on its own

class TemplateGroupBoxTest : public ::testing::Test {
protected:
  TemplateGroupBoxTest() {
    QPalette palette = m_host.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    m_host.setPalette(palette);
    m_host.setAutoFillBackground(true);
    m_box.setGeometry(0, 0, 200, 60);
    m_host.resize(200, 60);
  }
  QImage Drawn() { return m_host.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  int HalfLine() const { return (QFontMetrics(QApplication::font()).height() + 1) / 2; }
  QRgb Frame() const { return m_box.palette().color(QPalette::Mid).rgb(); }

  QApplication& m_application = GuiApplication();  // before any widget
  QWidget m_host;
  TemplateGroupBox m_box{QString::fromUtf8("已知条件"), &m_host};
};

TEST_F(TemplateGroupBoxTest, TheFrameRunsThroughTheTitleAndBreaksForIt) {
  const QImage image = Drawn();
  const int line = HalfLine();
  const int titleEnd = line + 2 + m_box.fontMetrics().horizontalAdvance(m_box.title()) + 2;
  // The top line: broken from half a line in to past the title, whole after it.
  EXPECT_NE(image.pixel(line + 4, line), Frame());
  EXPECT_EQ(image.pixel(titleEnd + 8, line), Frame());
  EXPECT_EQ(image.pixel(150, line), Frame());
  // Nothing above the line but the title; the sides and the bottom are the frame.
  EXPECT_EQ(image.pixel(150, line - 1), QColor::fromRgb(kBackground).rgb());
  EXPECT_EQ(image.pixel(0, 40), Frame());
  EXPECT_EQ(image.pixel(199, 40), Frame());
  EXPECT_EQ(image.pixel(100, 59), Frame());
  EXPECT_EQ(image.pixel(100, 40), QColor::fromRgb(kBackground).rgb());  // no fill inside
  // The title's ink lies in the break.
  int ink = 0;
  for (int x = line; x < titleEnd; ++x) {
    for (int y = 0; y < m_box.fontMetrics().height(); ++y) {
      if (qGray(image.pixel(x, y)) < 100) ++ink;
    }
  }
  EXPECT_GT(ink, 20);
}

}  // namespace
