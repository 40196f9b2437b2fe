// CDialog: a dialog built from a template, with data exchange, a message map and modal running.
#include "platform/gui/cdialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "platform/gui/cdata_exchange.h"
#include "platform/gui/choice_completer.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/notifying_list_widget.h"
#include "platform/gui/shell_text.h"
#include "platform/gui/template_radio_button.h"
#include "platform/gui/template_structure.h"

// Turns a dialog template into live Qt widgets on demand and routes their clicks to the dialog's
// handlers. The constructor only stores references to the template and the UiService, so both must
// outlive the dialog. Create and DoModal both go through Build, which makes the window and its
// controls and runs OnInitDialog before anything is shown. After that, clicks and list selections
// pass through Notify, which runs a bound handler or, for a click on IDOK or IDCANCEL, falls back
// to OnOK or OnCancel.
CDialog::CDialog(const DialogTemplate& tmpl, UiService& ui, CWnd* parent)
    : m_template(tmpl), m_ui(ui), m_parent(parent) {}

// Deleting the window takes its child widgets and radio groups with it; before Build the pointer
// is null and the delete does nothing.
CDialog::~CDialog() { delete m_window.data(); }

int CDialog::DoModal() {
  if (m_window) return -1;
  Build();
  // Modal to its owner's window; with no owner window, to the whole application.
  m_window->setWindowModality(m_window->parentWidget() != nullptr ? Qt::WindowModal
                                                                  : Qt::ApplicationModal);
  // The modality has to be set by now, since Qt applies a change only when the window is next
  // shown.
  return m_window->exec();
}

bool CDialog::Create() {
  if (m_window) return false;
  Build();
  m_window->show();
  return true;
}

QDialog* CDialog::dialog() const { return m_window; }

// An override that does not call this gets no first writing exchange, so its fields keep what
// Build gave them.
bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
  if (m_mayCancel && !m_mayCancel()) return;
  EndDialog(IDCANCEL);
}

// Has to be called before Create or DoModal for opened to run, because Build calls it once, as its
// last step.
void CDialog::SetClosingWatch(std::function<void()> opened, std::function<bool()> mayCancel) {
  m_opened = std::move(opened);
  m_mayCancel = std::move(mayCancel);
}

// Each pass has its own CDataExchange, so an earlier failure does not carry over. Nothing is
// rolled back: members read before the failing field keep their new values.
bool CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return !exchange.Failed();
}

CWnd* CDialog::GetDlgItem(int id) {
  const auto item = m_items.find(id);
  return item == m_items.end() ? nullptr : item->second.get();
}

void CDialog::EndDialog(int result) {
  if (m_window) m_window->End(result);
}

void CDialog::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
  m_ui.MessageBox(this, text, caption, style);
}

UiService& CDialog::Ui() const { return m_ui; }

QButtonGroup* CDialog::RadioGroup(int firstButtonId) const {
  const auto group = m_radioGroups.find(firstButtonId);
  return group == m_radioGroups.end() ? nullptr : group->second;
}

void CDialog::DescribeFields(std::span<const FieldTip> tips, const std::string& insert) {
  const QString inserted = QString::fromStdString(insert);
  for (const FieldTip& tip : tips) {
    CWnd* field = GetDlgItem(tip.controlId);
    if (field == nullptr) continue;
    QString text = ShellResString(tip.stringId);
    // QString::arg warns when the text has no place marker, hence the test first.
    if (text.contains(QLatin1String("%1"))) text = text.arg(inserted);
    field->SetDescription(text.toStdString());
  }
}

void CDialog::OfferChoices(int id, const std::vector<std::string>& choices) {
  CWnd* item = GetDlgItem(id);
  auto* field = item != nullptr ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
  if (field == nullptr) return;
  QStringList texts;
  for (const std::string& choice : choices) texts.append(QString::fromStdString(choice));
  // The completer makes the field its parent, so the field deletes it.
  new ChoiceCompleter(texts, *field);
}

void CDialog::Bind(int id, Notification code, std::function<void()> handler) {
  m_messageMap.push_back({id, code, std::move(handler)});
}

// The first matching binding wins and ends the search, so a handler bound to IDOK replaces OnOK
// and must call it itself if the dialog is to close that way.
void CDialog::Notify(int id, Notification code) {
  for (const Binding& binding : m_messageMap) {
    if (binding.id == id && binding.code == code) {
      binding.handler();
      return;
    }
  }
  if (code != Notification::Clicked) return;
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

// Goes through Notify rather than straight to OnOK, so that a handler bound to IDOK runs for Enter
// too.
void CDialog::EnterPressed() { Notify(IDOK, Notification::Clicked); }

void CDialog::Build() {
  m_window = new DialogWindow(*this, WindowOf(m_ui.OwnerOf(m_parent)));
  Attach(m_window, 0);
  m_window->setObjectName(QString::number(m_template.id));
  m_window->setWindowTitle(QString::fromUtf8(m_template.caption));
  // The font comes before the controls because the base units measured from it scale the window
  // and every control rectangle.
  m_window->setFont(DialogFontWithin(m_template, DialogRoom(*m_window)));
  const DialogBaseUnits units = MeasureDialogBaseUnits(m_window->font());
  // A horizontal unit is a quarter of baseX, a vertical one an eighth of baseY: with base units of
  // 7 by 14, a 200 by 100 template becomes 350 by 175 pixels.
  m_window->setFixedSize(MulDiv(m_template.cx, units.baseX, 4),
                         MulDiv(m_template.cy, units.baseY, 8));

  const std::span<const ControlTemplate> controls = m_template.controls;
  std::vector<QWidget*>& widgets = m_controls;
  QWidget* previous = nullptr;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    QWidget* widget = CreateControlWidget(controls[i], m_window);
    widget->setGeometry(DialogRectToPixels(controls[i].rect, units));
    widget->setAccessibleName(QString::fromStdString(AccessibleNameOf(controls, i)));
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);  // template order
      previous = widget;
    }
    // Controls that take no focus are added too, since the default button and the radio groups
    // below are given as template positions and looked up here.
    widgets.push_back(widget);
    BuildControl(controls[i], widget);
  }
  const int defaultButton = DefaultButtonIndex(controls);
  if (defaultButton >= 0) static_cast<QPushButton*>(widgets[defaultButton])->setDefault(true);
  m_window->SetHasDefaultButton(defaultButton >= 0);
  for (const std::vector<int>& members : RadioGroupsOf(controls)) {
    auto* group = new QButtonGroup(m_window);
    group->setExclusive(true);
    for (int choice = 0; choice < static_cast<int>(members.size()); ++choice) {
      // The button's id in the group is its place in it, not its control id: for members 4, 5, 6
      // the widget at 5 gets 1, and the group is filed under the control id of 4.
      group->addButton(static_cast<QAbstractButton*>(widgets[members[choice]]), choice);
    }
    PlaceRadioGroupTabStop(*group);
    m_radioGroups[controls[members.front()].id] = group;
  }

  // Runs last because OnInitDialog may already use GetDlgItem, RadioGroup and the exchange
  // functions, which need the finished controls.
  if (OnInitDialog()) FocusFirstTabStop();
  if (m_opened) m_opened();
}

// The identifier's wrapper for GetDlgItem, and its notifications into the message map.
void CDialog::BuildControl(const ControlTemplate& control, QWidget* widget) {
  const int id = control.id;
  // A later control with the same id gets no wrapper, yet its clicks are still connected below and
  // arrive under that id.
  if (id != IDC_STATIC) m_items.emplace(id, std::make_unique<CWnd>(widget, id));  // first one wins
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // clicked is not emitted by setChecked, so a writing exchange triggers no handler.
    QObject::connect(button, &QAbstractButton::clicked, m_window,
                     [this, id] { Notify(id, Notification::Clicked); });
  }
  if (auto* list = dynamic_cast<NotifyingListWidget*>(widget); list && (control.styles & kNotify)) {
    list->SetSelChangeHandler([this, id] { Notify(id, Notification::SelChange); });
  }
}

// As the platform does after an initialisation that returned true: the first tab stop in
// template order that can take the focus now (for a radio group, the stop its check gives it).
void CDialog::FocusFirstTabStop() {
  for (QWidget* widget : m_controls) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
    // The window is not shown yet, so isVisible would be false for every control; isHidden tells
    // only whether this one was hidden explicitly.
    if (widget->isEnabled() && !widget->isHidden()) {
      FocusAndSelect(widget);
      return;
    }
  }
}
