// The character grid as drawn: each character of a line lands in its own cells, the same as when
// it is drawn alone, on a screen and at a printer's resolution.
#include "platform/gui/column_grid.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <optional>

#include "tests/support/gui_application.h"

namespace {

constexpr double kMetresPerInch = 0.0254;

// Chinese runs, Latin runs, a TAB, a GBK sign of two columns and a Greek letter between them.
const QString kLine =
    QStringLiteral("计算公式：Q=c*m*Δt/3600\t[kW] 热水温度60.0°C,一般采用1.1~1.2");

QImage Blank(int dpi, QSize size) {
  QImage image(size, QImage::Format_Grayscale8);
  image.setDotsPerMeterX(static_cast<int>(dpi / kMetresPerInch));
  image.setDotsPerMeterY(static_cast<int>(dpi / kMetresPerInch));
  image.fill(Qt::white);
  return image;
}

// The mean x of the ink in the columns [left, right) of the image; nothing when there is none.
std::optional<double> InkCentre(const QImage& image, double left, double right) {
  double sum = 0;
  double weight = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = std::max(0, static_cast<int>(left)); x < std::min<double>(right, image.width());
         ++x) {
      sum += x * (255 - row[x]);
      weight += 255 - row[x];
    }
  }
  if (weight == 0) return std::nullopt;
  return sum / weight;
}

class ColumnGridDrawing : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override { GuiApplication(); }
};

TEST_P(ColumnGridDrawing, EachCharacterSitsInItsCellsAsWhenDrawnAlone) {
  const int dpi = GetParam();
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QImage probe = Blank(dpi, QSize(1, 1));
  const ColumnGrid grid(font, &probe);
  const QList<GridCharacter> cells = grid.LayOut(kLine);
  const QSize size(static_cast<int>((grid.Columns(kLine) + 2) * grid.Cell()),
                   static_cast<int>(grid.LineHeight()) + 2);
  const QPointF origin(grid.Cell(), 0);

  QImage whole = Blank(dpi, size);
  QImage single = Blank(dpi, size);
  {
    QPainter painter(&whole);
    grid.Draw(painter, cells, 0, cells.size(), origin);
  }
  {
    QPainter painter(&single);
    for (qsizetype i = 0; i < cells.size(); ++i) grid.Draw(painter, cells, i, i + 1, origin);
  }

  int inked = 0;
  for (const GridCharacter& c : cells) {
    SCOPED_TRACE(c.text.toStdString());
    const double left = origin.x() + c.column * grid.Cell();
    const double right = left + c.width * grid.Cell();
    const std::optional<double> inRun = InkCentre(whole, left, right);
    const std::optional<double> alone = InkCentre(single, left, right);
    ASSERT_EQ(inRun.has_value(), alone.has_value());
    if (!inRun) continue;
    ++inked;
    EXPECT_NEAR(*inRun, *alone, 1.0);
  }
  EXPECT_GT(inked, 40);
}

// A screen, and a printer's resolution, where a spacing that is not scaled like the glyphs would
// move the later characters of a run off their cells.
INSTANTIATE_TEST_SUITE_P(Resolutions, ColumnGridDrawing, ::testing::Values(96, 600));

}  // namespace
