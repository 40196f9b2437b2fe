// CalculationList: the project's calculations, one row each: name, tool and headline result.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <vector>

class QAction;

// Enter and a double click edit the current row; the context menu holds the project's
// commands. The current row changes by the user's choice alone: ShowRows and SelectRow notify
// nothing.
class CalculationList : public QTreeWidget {
public:
  explicit CalculationList(QWidget* parent = nullptr);

  // The rows, each its calculation's name, tool and headline, with row `selected` current.
  void ShowRows(const std::vector<QStringList>& rows, int selected);
  void SelectRow(int row);
  int CurrentRow() const;
  int RowCount() const { return topLevelItemCount(); }
  // The texts of a row's three columns.
  QStringList RowTexts(int row) const;
  // As wide as its columns' texts and headings need, in the font and at the scale shown.
  QSize sizeHint() const override;

  // The commands of the context menu, in order; nullptr for a separator.
  void SetContextCommands(std::vector<QAction*> commands) { m_commands = std::move(commands); }
  // Told the row the user made current.
  void SetRowChosen(std::function<void(int)> chosen);
  // Told when the user asks to edit the current row.
  void SetEditRequested(std::function<void()> requested) { m_edit = std::move(requested); }

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  std::vector<QAction*> m_commands;
  std::function<void()> m_edit;
};
