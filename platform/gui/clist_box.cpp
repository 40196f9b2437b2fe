// CListBox: a single-selection list box over a QListWidget.
#include "platform/gui/clist_box.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>

QListWidget* CListBox::list() const { return qobject_cast<QListWidget*>(widget()); }

int CListBox::AddString(const std::string& utf8) {
  QListWidget* box = list();
  if (box == nullptr) return LB_ERR;
  const QSignalBlocker quiet(box);
  auto* item = new QListWidgetItem(QString::fromStdString(utf8));
  // A row as tall as the font's line, as the platform's list box has it: the styles' padding
  // (Windows' adds most) would let fewer rows into the template's height than it was drawn for,
  // once a dialog's font is made smaller to fit a screen small in device-independent pixels.
  const QFontMetrics metrics = box->fontMetrics();
  item->setSizeHint(QSize(metrics.horizontalAdvance(item->text()), metrics.height()));
  box->addItem(item);
  if (box->isSortingEnabled()) box->sortItems();
  return box->row(item);
}

int CListBox::SetCurSel(int index) {
  QListWidget* box = list();
  if (box == nullptr) return LB_ERR;
  // The list's own signals are blocked, so that no handler takes the program's choice for the
  // user's; the selection model's stay live, since the view repaints from them.
  const QSignalBlocker quiet(box);
  if (index < 0 || index >= box->count()) {
    box->clearSelection();
    return LB_ERR;
  }
  box->setCurrentRow(index);
  return index;
}

int CListBox::GetCurSel() const {
  const QListWidget* box = list();
  if (box == nullptr) return LB_ERR;
  const QList<QListWidgetItem*> selected = box->selectedItems();
  return selected.isEmpty() ? LB_ERR : box->row(selected.front());
}

int CListBox::GetCount() const {
  const QListWidget* box = list();
  return box == nullptr ? 0 : box->count();
}
