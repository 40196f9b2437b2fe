// The list of calculations: rows set by the program without a notification, the user's choices
// reported, and the project's commands on the context menu.
#include "app/project_view/calculation_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "app/shell/shell_translation.h"
#include "res/string_table.h"

CalculationList::CalculationList(QWidget* parent) : QTreeWidget(parent) {
  setAccessibleName(ShellResString(IDS_PROJECT_LIST));
  setColumnCount(3);
  setHeaderLabels({ShellResString(IDS_COLUMN_NAME), ShellResString(IDS_COLUMN_TOOL),
                   ShellResString(IDS_COLUMN_RESULT)});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (m_edit) m_edit();
  });
}

void CalculationList::ShowRows(const std::vector<QStringList>& rows, int selected) {
  const QSignalBlocker blocker(this);
  // Rows are replaced in place, so that a screen reader keeps its place in a long list.
  const int count = static_cast<int>(rows.size());
  while (topLevelItemCount() > count) delete takeTopLevelItem(topLevelItemCount() - 1);
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* row = topLevelItem(i);
    if (row == nullptr) row = new QTreeWidgetItem(this);
    for (int column = 0; column < rows[i].size(); ++column) row->setText(column, rows[i][column]);
  }
  for (int column = 0; column + 1 < columnCount(); ++column) resizeColumnToContents(column);
  SelectRow(selected);
}

void CalculationList::SelectRow(int row) {
  const QSignalBlocker blocker(this);
  QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
  setCurrentItem(item);
  if (item != nullptr) scrollToItem(item);
}

int CalculationList::CurrentRow() const {
  QTreeWidgetItem* item = currentItem();
  return item == nullptr ? -1 : indexOfTopLevelItem(item);
}

QSize CalculationList::sizeHint() const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < columnCount(); ++column) {
    width += std::max(sizeHintForColumn(column), header()->sectionSizeHint(column));
  }
  return {width, QTreeWidget::sizeHint().height()};
}

QStringList CalculationList::RowTexts(int row) const {
  QStringList texts;
  if (const QTreeWidgetItem* item = topLevelItem(row)) {
    for (int column = 0; column < columnCount(); ++column) texts << item->text(column);
  }
  return texts;
}

void CalculationList::SetRowChosen(std::function<void(int)> chosen) {
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this, chosen = std::move(chosen)](QTreeWidgetItem* item) {
            chosen(item == nullptr ? -1 : indexOfTopLevelItem(item));
          });
}

void CalculationList::contextMenuEvent(QContextMenuEvent* event) {
  if (QTreeWidgetItem* under = itemAt(viewport()->mapFrom(this, event->pos())))
    setCurrentItem(under);
  QMenu menu(this);
  for (QAction* command : m_commands) {
    if (command == nullptr) {
      menu.addSeparator();
    } else {
      menu.addAction(command);
    }
  }
  menu.exec(event->globalPos());
}

void CalculationList::keyPressEvent(QKeyEvent* event) {
  // Enter on a row edits it, as its double click does.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CurrentRow() >= 0 &&
      m_edit) {
    m_edit();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}
