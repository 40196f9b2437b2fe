// CDataExchange and the DDX_/DDV_ exchange functions between a dialog's fields and its members.
#include "platform/gui/cdata_exchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

#include "platform/core/field_text.h"
#include "platform/gui/cdialog.h"
#include "platform/gui/control_widgets.h"

namespace {

// Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
// gives. The DDX functions start at PrepareCtrl, which records the control and gives nullptr once
// the pass has failed, so one Fail turns the later exchanges into no-ops. The range check prepares
// no control itself: its Fail puts the focus on whichever control was prepared last, so it has to
// follow its own field's exchange directly.
constexpr const char* kNumberPrompt = "请输入一个数字。";
constexpr const char* kIntegerPrompt = "请输入一个整数。";

std::string RangePrompt(float minVal, float maxVal) {
  return "请输入 " + FieldTextFromFloat(minVal) + " 到 " + FieldTextFromFloat(maxVal) +
         " 之间的数字。";
}

// The field's text as the dialog's CWnd reads and writes it.
CWnd* FieldOf(CDataExchange* pDX, int id) {
  return pDX->PrepareCtrl(id) != nullptr ? pDX->m_pDlgWnd->GetDlgItem(id) : nullptr;
}

// T is deduced from the member, so parse must give an optional of that same type. Writing returns
// before parse is reached, so a writing pass cannot fail here.
template <class T, class Parse, class Show>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, Parse parse, Show show,
                    const char* prompt) {
  CWnd* field = FieldOf(pDX, id);
  if (field == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    field->SetWindowText(show(value));
    return;
  }
  if (const std::optional<T> read = parse(field->GetWindowText())) {
    value = *read;
  } else {
    pDX->Fail(prompt);
  }
}

void UncheckAll(QButtonGroup* group) {
  // An exclusive group keeps its checked button checked; lift it for the moment.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

bool CDataExchange::Failed() const { return m_failed; }

QWidget* CDataExchange::PrepareCtrl(int id) {
  if (m_failed) return nullptr;
  CWnd* control = m_pDlgWnd->GetDlgItem(id);
  if (control == nullptr || control->widget() == nullptr) {
    qFatal("data exchange: dialog has no control %d", id);
  }
  m_lastControl = control->widget();
  return m_lastControl;
}

void CDataExchange::Fail(const std::string& prompt) {
  m_failed = true;
  m_pDlgWnd->Ui().FieldPrompt(m_pDlgWnd, prompt);
  if (m_lastControl != nullptr) FocusAndSelect(m_lastControl);
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
  ExchangeNumber(pDX, id, value, ParseFieldFloat, FieldTextFromFloat, kNumberPrompt);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  ExchangeNumber(pDX, id, value, ParseFieldInt, FieldTextFromInt, kIntegerPrompt);
}

void DDX_Radio(CDataExchange* pDX, int firstButtonId, int& index) {
  if (pDX->PrepareCtrl(firstButtonId) == nullptr) return;
  QButtonGroup* group = pDX->m_pDlgWnd->RadioGroup(firstButtonId);
  if (group == nullptr) qFatal("data exchange: control %d starts no radio group", firstButtonId);
  if (pDX->m_bSaveAndValidate) {
    index = group->checkedId();  // -1 when none is checked
  } else if (QAbstractButton* button = group->button(index)) {
    // Checking a button of an exclusive group unchecks the one before, so nothing is cleared
    // first. With three buttons, indexes 0 to 2 find one; 3 finds none and goes to UncheckAll.
    button->setChecked(true);
  } else {
    UncheckAll(group);
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  QWidget* widget = pDX->PrepareCtrl(id);
  // DoDataExchange runs again on each UpdateData, so a control bound by an earlier pass is left as
  // it is.
  if (widget != nullptr && !control.IsAttached()) control.Attach(widget, id);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
  // After a failed parse the member still holds its old value; testing that could raise a second
  // prompt for the same field.
  if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
  if (!IsWithinMinMaxFloat(value, minVal, maxVal)) pDX->Fail(RangePrompt(minVal, maxVal));
}

bool IsWithinMinMaxFloat(float value, float minVal, float maxVal) {
  // Both comparisons are false for NaN, which rejects it without a test of its own. With bounds 0
  // and 10, 10 passes and 10.5 does not.
  return value >= minVal && value <= maxVal;
}
