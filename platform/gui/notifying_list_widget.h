// NotifyingListWidget: the list box widget, telling its dialog of selection changes by the user.
#pragma once

#include <QListWidget>
#include <functional>

// Qt reports a selection made by program through the same signals as a user's, and a click on
// the entry already selected through none; the platform's list box notifies on every click on
// an entry and on every selection change by key, and never for the program's own changes.
// Programmatic changes are made with the widget's signals blocked (see CListBox).
class NotifyingListWidget : public QListWidget {
public:
  explicit NotifyingListWidget(QWidget* parent);

  // Called on each selection change by the user; an empty handler silences the list.
  void SetSelChangeHandler(std::function<void()> handler);

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void SelectionChanged();

  std::function<void()> m_handler;
  bool m_inMousePress = false;
};
