// CDataExchange and the DDX_/DDV_ exchange functions between a dialog's fields and its members.
#pragma once

#include <string>

class CDialog;
class CWnd;
class QWidget;

// One pass of UpdateData over a dialog's DoDataExchange list. Reading stops at the first field
// that fails: it gets the field prompt, then the focus with its text selected, and every later
// exchange of the pass leaves its member and its field alone.
class CDataExchange {
public:
  CDataExchange(CDialog* dialog, bool saveAndValidate);

  bool m_bSaveAndValidate;  // true: fields into members (reading); false: members into fields
  CDialog* m_pDlgWnd;

  bool Failed() const;

  // The control for the next exchange, remembered as the field a following range check speaks
  // of; nullptr once the pass has failed. An identifier the dialog does not have is a
  // programming error and stops the program with its number.
  QWidget* PrepareCtrl(int id);
  // Fails the pass at the last prepared field: the prompt first, then the focus and selection.
  void Fail(const std::string& prompt);

private:
  QWidget* m_lastControl = nullptr;
  bool m_failed = false;
};

// A number field. Reading parses the whole text in the field number text (blanks around allowed,
// a full stop as decimal mark whatever the locale); a text that does not parse keeps the member
// and fails with "请输入一个数字。" (float) or "请输入一个整数。" (int).
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
// The radio group whose first button is firstButtonId: 0, 1, ... in template order, -1 for
// none. Writing -1 (or an index the group does not have) unchecks every button of the group.
void DDX_Radio(CDataExchange* pDX, int firstButtonId, int& index);
// Binds control to the dialog's control id on the first exchange, in either direction.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Placed right after the field's DDX_Text: when reading, a value outside minVal..maxVal (both
// inclusive; NaN is outside) fails with "请输入 <min> 到 <max> 之间的数字。", the bounds in the
// field number text. The member already holds the rejected value.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
// The test DDV_MinMaxFloat applies, for values that come from elsewhere than a field.
bool IsWithinMinMaxFloat(float value, float minVal, float maxVal);
