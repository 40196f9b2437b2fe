// PngIconEngine: an icon of square PNG images of several sizes, each read the first time it is
// needed, by the PNG reader alone.
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>
#include <vector>

// An icon drawn at many sizes costs, at start-up, only the images that are shown: a toolbar's
// button reads its small one, a large button its large one. A size between two images takes the
// next larger one, scaled down; beyond the largest, the largest. An image that is no PNG counts
// as missing.
class PngIconEngine : public QIconEngine {
public:
  struct Image {
    int pixels;  // width and height
    QString path;
  };
  // images by increasing size
  explicit PngIconEngine(std::vector<Image> images);

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

private:
  struct Entry {
    Image image;
    QPixmap pixmap;
    bool read = false;
  };
  // The entry that serves a request of this size; nullptr when there are none.
  Entry* EntryFor(const QSize& size);

  std::vector<Entry> m_entries;
};
