// The list of calculations: rows set by the program without a notification, the user's choices
// reported, and the project's commands on the context menu.
#include "app/project_view/calculation_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/shell/shell_translation.h"
#include "res/string_table.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kResultColumn = 2;

}  // namespace

CalculationList::CalculationList(QWidget* parent) : QTreeWidget(parent) {
  setAccessibleName(ShellResString(IDS_PROJECT_LIST));
  setColumnCount(3);
  setHeaderLabels({ShellResString(IDS_COLUMN_NAME), ShellResString(IDS_COLUMN_TOOL),
                   ShellResString(IDS_COLUMN_RESULT)});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  // Several rows are chosen together with Ctrl and Shift, for the commands that take several.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  header()->setStretchLastSection(true);
  // A double click and Enter open the calculation: its name is edited in place only when asked.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (m_edit) m_edit();
  });
}

void CalculationList::ShowRows(const std::vector<Row>& rows, int selected) {
  const QSignalBlocker blocker(this);
  // A name still being edited belongs to a row that may now hold another calculation.
  if (state() == QAbstractItemView::EditingState) {
    if (auto* editor = viewport()->findChild<QLineEdit*>())
      closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  }
  // Rows are replaced in place, so that a screen reader keeps its place in a long list.
  const int count = static_cast<int>(rows.size());
  while (topLevelItemCount() > count) delete takeTopLevelItem(topLevelItemCount() - 1);
  const QIcon marker = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* row = topLevelItem(i);
    if (row == nullptr) row = new QTreeWidgetItem(this);
    const QStringList& texts = rows[i].texts;
    for (int column = 0; column < texts.size(); ++column) row->setText(column, texts[column]);
    const QString notes = rows[i].notes.join(u'\n');
    row->setIcon(kResultColumn, notes.isEmpty() ? QIcon() : marker);
    row->setData(kResultColumn, Qt::AccessibleDescriptionRole, notes);
    row->setData(kNameColumn, Qt::AccessibleDescriptionRole, notes);
    row->setToolTip(kResultColumn, notes);
  }
  for (int column = 0; column + 1 < columnCount(); ++column) resizeColumnToContents(column);
  ApplyFilter();
  SelectRow(selected);
}

bool CalculationList::IsNoted(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item != nullptr &&
         !item->data(kResultColumn, Qt::AccessibleDescriptionRole).toString().isEmpty();
}

void CalculationList::ShowOnlyNoted(bool only) {
  m_onlyNoted = only;
  ApplyFilter();
  // What is shown beside the list is a row the list shows: a hidden current row gives way to
  // the first one shown, as the user's own choice would.
  if (currentItem() == nullptr || !currentItem()->isHidden()) return;
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < topLevelItemCount() && first == nullptr; ++i) {
    if (!topLevelItem(i)->isHidden()) first = topLevelItem(i);
  }
  setCurrentItem(first);
}

void CalculationList::ApplyFilter() {
  for (int i = 0; i < topLevelItemCount(); ++i)
    topLevelItem(i)->setHidden(m_onlyNoted && !IsNoted(i));
}

void CalculationList::EditName(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (item == nullptr) return;
  {
    const QSignalBlocker blocker(this);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  scrollToItem(item);
  editItem(item, kNameColumn);
}

void CalculationList::SetNameEdited(std::function<void(int, const QString&)> edited) {
  // Told once the editor has closed, so that the change it brings may show the rows anew.
  connect(this, &QTreeWidget::itemChanged, this,
          [this, edited = std::move(edited)](QTreeWidgetItem* item, int column) {
            if (column != kNameColumn) return;
            QTimer::singleShot(0, this, [edited, row = indexOfTopLevelItem(item),
                                         name = item->text(column)] { edited(row, name); });
          });
}

void CalculationList::SelectRow(int row) {
  const QSignalBlocker blocker(this);
  QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
  // The program's choice is that row alone, whatever keys are held as it makes it: Ctrl+↑ would
  // otherwise leave the row where it was chosen as well.
  clearSelection();
  setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (item != nullptr) scrollToItem(item);
}

std::vector<std::size_t> CalculationList::ChosenRows() const {
  std::vector<std::size_t> rows;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = topLevelItem(i);
    if (item->isSelected() && !item->isHidden()) rows.push_back(static_cast<std::size_t>(i));
  }
  return rows;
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
  // The event comes through the viewport, in its coordinates; from the keyboard it is for the
  // current row.
  QTreeWidgetItem* row = event->reason() == QContextMenuEvent::Keyboard
                             ? currentItem()
                             : itemAt(event->pos());
  if (row != nullptr) setCurrentItem(row);
  QMenu menu(this);
  const auto add = [&menu](const std::vector<QAction*>& commands) {
    for (QAction* command : commands) {
      if (command == nullptr) {
        menu.addSeparator();
      } else {
        menu.addAction(command);
      }
    }
  };
  add(m_general);
  if (row != nullptr) add(m_onRow);
  if (m_paste != nullptr) {
    menu.addSeparator();
    if (row != nullptr) add(m_clipboardOnRow);
    menu.addAction(m_paste);
  }
  menu.exec(event->reason() == QContextMenuEvent::Keyboard && row != nullptr
                ? viewport()->mapToGlobal(visualItemRect(row).center())
                : event->globalPos());
}

void CalculationList::keyPressEvent(QKeyEvent* event) {
  // Enter on a row edits it, as its double click does; the Enter that ends the editing of a
  // name in place, which comes here from the editor, is that editing's alone.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CurrentRow() >= 0 &&
      state() != QAbstractItemView::EditingState && m_edit) {
    m_edit();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}
