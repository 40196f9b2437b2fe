// PngIconEngine: the entry that fits a request, read on first use and scaled down to it.
#include "platform/gui/png_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "platform/gui/png_image.h"

// Serves an icon from square images, reading a file only when a pixmap is asked of its entry. The
// choice of entry and the reported sizes rest on the declared pixels, so they need no file.
// Painting goes through the same pixmap request, which keeps what it read in the entry for later
// calls. The images must come in increasing size, since the first one large enough is taken.
PngIconEngine::PngIconEngine(std::vector<Image> images) {
  for (Image& image : images) m_entries.push_back({std::move(image), {}, false});
}

PngIconEngine::Entry* PngIconEngine::EntryFor(const QSize& size) {
  if (m_entries.empty()) return nullptr;
  // The longer side decides: with images of 16 and 32 pixels, a request for 20 x 24 takes the 32
  // one, which is then scaled to 20 x 20.
  const int wanted = std::max(size.width(), size.height());
  for (Entry& entry : m_entries) {
    if (entry.image.pixels >= wanted) return &entry;
  }
  return &m_entries.back();
}

QPixmap PngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  Entry* entry = EntryFor(size);
  if (entry == nullptr) return {};
  if (!entry->read) {
    entry->pixmap = ReadPng(entry->image.path);
    // Set even when the read gave a null pixmap, so an unreadable file is tried once and not at
    // every paint.
    entry->read = true;
  }
  // Scaling replaces this local copy only; the entry keeps the full-size image for other requests.
  QPixmap shown = entry->pixmap;
  if (!shown.isNull() && (shown.width() > size.width() || shown.height() > size.height()))
    shown = shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Disabled and selected looks are the style's, as for any other icon.
  if (mode != QIcon::Normal && !shown.isNull() && qobject_cast<QApplication*>(qApp) != nullptr) {
    // Without a QApplication there is no widget style to ask, and the icon keeps its normal look.
    QStyleOption option;
    option.palette = QApplication::palette();
    shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
  }
  return shown;
}

void PngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
  const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
  // Asked for in device pixels: at a scale of 2, a 16 x 16 rectangle requests 32 x 32, and the
  // ratio set below brings it back to 16 x 16 when drawn.
  QPixmap shown = pixmap(rect.size() * scale, mode, state);
  if (shown.isNull()) return;
  shown.setDevicePixelRatio(scale);
  QRect target(QPoint(0, 0), shown.deviceIndependentSize().toSize());
  target.moveCenter(rect.center());
  painter->drawPixmap(target, shown);
}

QSize PngIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const Entry* entry = EntryFor(size);
  if (entry == nullptr) return {};
  const QSize image(entry->image.pixels, entry->image.pixels);
  return image.width() > size.width() || image.height() > size.height()
             ? image.scaled(size, Qt::KeepAspectRatio)
             : image;
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (const Entry& entry : m_entries) sizes << QSize(entry.image.pixels, entry.image.pixels);
  return sizes;
}

// The copy takes along the pixmaps already read and reads the others for itself.
QIconEngine* PngIconEngine::clone() const { return new PngIconEngine(*this); }

QString PngIconEngine::key() const { return QStringLiteral("PngIconEngine"); }
