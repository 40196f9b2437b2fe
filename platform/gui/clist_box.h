// CListBox: a single-selection list box of a dialog, over a QListWidget.
#pragma once

#include <string>

#include "platform/gui/cwnd.h"

class QListWidget;

inline constexpr int LB_ERR = -1;

// Bound with DDX_Control. Changes made here by program never send the selection-change
// notification; only a user's click or key does.
class CListBox : public CWnd {
public:
  // Appends the text (or inserts it in order, for a list made to sort); gives its index.
  int AddString(const std::string& utf8);
  // Selects the entry at index and gives index; -1 clears the selection. An index outside the
  // list clears it too and gives LB_ERR.
  int SetCurSel(int index);
  // The selected entry's index, -1 when none is selected.
  int GetCurSel() const;
  int GetCount() const;

private:
  QListWidget* list() const;
};
