// PngIconEngine: the image that fits each request, read only once it is asked for, scaled down
// between sizes, and the style's looks for the other modes.
#include "platform/gui/png_icon_engine.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "tests/support/gui_application.h"

namespace {

class PngIconEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    GuiApplication();
    ASSERT_TRUE(folder.isValid());
    // Each size in its own colour, so that a pixmap tells which image it came from.
    for (const auto& [pixels, colour] : {std::pair{16, Qt::red}, {32, Qt::green}, {64, Qt::blue}}) {
      QImage image(pixels, pixels, QImage::Format_ARGB32);
      image.fill(colour);
      ASSERT_TRUE(image.save(Path(pixels), "png"));
      images.push_back({pixels, Path(pixels)});
    }
  }

  QString Path(int pixels) const { return QDir(folder.path()).filePath(QString::number(pixels)); }
  static QColor Colour(const QPixmap& pixmap) { return pixmap.toImage().pixelColor(0, 0); }

  QTemporaryDir folder;
  std::vector<PngIconEngine::Image> images;
};

TEST_F(PngIconEngineTest, EachRequestTakesTheNextLargerImage) {
  const QIcon icon(new PngIconEngine(images));
  struct Request {
    int pixels;
    QSize expected;
    QColor colour;
  };
  for (const Request& r : {Request{16, {16, 16}, Qt::red}, Request{20, {20, 20}, Qt::green},
                           Request{32, {32, 32}, Qt::green}, Request{48, {48, 48}, Qt::blue},
                           Request{200, {64, 64}, Qt::blue}}) {
    SCOPED_TRACE(r.pixels);
    const QPixmap pixmap = icon.pixmap(QSize(r.pixels, r.pixels));
    EXPECT_EQ(pixmap.size(), r.expected);
    EXPECT_EQ(Colour(pixmap), r.colour);
    EXPECT_EQ(icon.actualSize(QSize(r.pixels, r.pixels)), r.expected);
  }
  // A toolbar's button, wider than high, gets the image that covers its longer side, scaled down
  // to fit.
  EXPECT_EQ(icon.pixmap(QSize(16, 15)).size(), QSize(15, 15));
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
}

TEST_F(PngIconEngineTest, AnImageIsReadOnlyWhenItIsAskedFor) {
  const QIcon icon(new PngIconEngine(images));
  ASSERT_TRUE(QFile::remove(Path(64)));
  EXPECT_EQ(Colour(icon.pixmap(QSize(16, 16))), QColor(Qt::red));
  EXPECT_TRUE(icon.pixmap(QSize(64, 64)).isNull()) << "the removed file was not read before";
}

TEST_F(PngIconEngineTest, AFileThatIsNoPngGivesNoImage) {
  QFile text(Path(16));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
  text.write("GIF89a not a png");
  text.close();
  const QIcon icon(new PngIconEngine(images));
  EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
  EXPECT_TRUE(QIcon(new PngIconEngine({})).pixmap(QSize(16, 16)).isNull());
}

TEST_F(PngIconEngineTest, TheDisabledLookIsTheStyles) {
  const QIcon icon(new PngIconEngine(images));
  const QPixmap normal = icon.pixmap(QSize(32, 32));
  const QPixmap disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled);
  ASSERT_EQ(disabled.size(), normal.size());
  EXPECT_NE(Colour(disabled), Colour(normal));
}

}  // namespace
