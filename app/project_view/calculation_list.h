// CalculationList: the project's calculations, one row each: name, tool and headline result.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <vector>

class QAction;

// Enter and a double click edit the current row; the context menu holds the project's
// commands, for the row under the pointer, which it makes current first. The current row changes by the user's choice alone: ShowRows and SelectRow notify
// nothing.
class CalculationList : public QTreeWidget {
public:
  explicit CalculationList(QWidget* parent = nullptr);

  // A row: its calculation's name, tool and headline, and what its run warns of.
  struct Row {
    QStringList texts;
    QStringList notes;
  };

  // The rows, with row `selected` current. A row with notes is marked, and says them as its
  // description to a screen reader and in its tooltip.
  void ShowRows(const std::vector<Row>& rows, int selected);
  // Shows only the rows with notes, or every row again.
  void ShowOnlyNoted(bool only);
  bool IsNoted(int row) const;
  void SelectRow(int row);
  // The rows chosen together and shown, in order: the current one alone but for Ctrl and Shift.
  std::vector<std::size_t> ChosenRows() const;
  int CurrentRow() const;
  int RowCount() const { return topLevelItemCount(); }
  // The texts of a row's three columns.
  QStringList RowTexts(int row) const;
  // As wide as its columns' texts and headings need, in the font and at the scale shown.
  QSize sizeHint() const override;

  // The commands of the context menu, in order, nullptr for a separator: those that need no row
  // (offered on empty space too) and, after them, those that act on the row.
  void SetContextCommands(std::vector<QAction*> general, std::vector<QAction*> onRow) {
    m_general = std::move(general);
    m_onRow = std::move(onRow);
  }
  // Cut, copy and paste, at the menu's end: paste on empty space too, cut and copy on a row.
  void SetClipboardCommands(QAction* cut, QAction* copy, QAction* paste) {
    m_clipboardOnRow = {cut, copy};
    m_paste = paste;
  }
  // Told the row the user made current.
  void SetRowChosen(std::function<void(int)> chosen);
  // Told when the user asks to edit the current row.
  void SetEditRequested(std::function<void()> requested) { m_edit = std::move(requested); }
  // Puts row's name into editing in place: Enter keeps what was typed, Escape the name it had.
  void EditName(int row);
  // Told the row whose name the user edited in place, and the name typed.
  void SetNameEdited(std::function<void(int, const QString&)> edited);

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ApplyFilter();

  std::vector<QAction*> m_general;
  bool m_onlyNoted = false;
  std::vector<QAction*> m_onRow;
  std::vector<QAction*> m_clipboardOnRow;
  QAction* m_paste = nullptr;
  std::function<void()> m_edit;
};
