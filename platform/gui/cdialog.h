// CDialog: a dialog built from a template, with data exchange, a message map and modal running.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gui/cwnd.h"
#include "platform/gui/ui_service.h"
#include "res/dialog_template.h"
#include "res/field_tip.h"

class CDataExchange;
class DialogWindow;
class QButtonGroup;
class QDialog;

// The widgets are built when the dialog is created (Create or DoModal), each control at its
// template rectangle converted from dialog units with the dialog font, named by its identifier.
// Tab order is template order; the controls with kTabStop take the focus by Tab, and each radio
// group once, at its checked button (its first while none is checked), whose arrow keys then
// move the check within the group, notifying as a click does (see TemplateRadioButton).
//
// Keys: Escape and the window's close box call OnCancel. Enter clicks the push button that has
// the focus; otherwise it clicks the default push button. When a template gives the default
// style to more than one push button, the last of them in template order is the default, as the
// windowing platform's dialog manager has it (each default button it creates takes the default
// from the one before), so the others are plain push buttons. With no default push button
// at all, Enter calls OnOK. A click on IDOK or IDCANCEL without a handler of its own in the
// message map calls OnOK or OnCancel.
class CDialog : public CWnd {
public:
  CDialog(const DialogTemplate& tmpl, UiService& ui, CWnd* parent = nullptr);
  ~CDialog() override;

  // Create() and a modal run; returns the EndDialog result (IDOK, IDCANCEL), or -1 when the
  // dialog could not be created. The owner window (the parent, or with no parent the whole
  // application) takes no input meanwhile.
  int DoModal();
  // Builds the widgets, runs OnInitDialog (focusing the first tab stop when it returns true)
  // and shows the dialog without a modal loop. False when it exists already.
  bool Create();
  QDialog* dialog() const;

  virtual bool
  OnInitDialog();  // a first writing exchange; true puts the focus on the first tab stop
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();      // UpdateData(true); closes with IDOK only when every field passed
  virtual void OnCancel();  // closes with IDCANCEL without reading

  // Exchanges every field: true reads fields into members, false writes members into fields.
  // False when a field failed while reading.
  bool UpdateData(bool saveAndValidate = true);
  // The control with this identifier, nullptr when the dialog has none (or is not created).
  CWnd* GetDlgItem(int id);
  // Closes the dialog; DoModal returns result.
  void EndDialog(int result);
  void MessageBox(const std::string& text, const std::string& caption = {}, unsigned style = MB_OK);
  UiService& Ui() const;

  // A watch on the dialog's closing, for a caller with a rule of its own: opened is told once
  // OnInitDialog has filled the form; mayCancel is asked after OnCancel's own work, before
  // Escape or the close box closes the dialog, and false keeps it open.
  void SetClosingWatch(std::function<void()> opened, std::function<bool()> mayCancel);

  // The radio group that starts at this button (see DDX_Radio), nullptr when none does.
  QButtonGroup* RadioGroup(int firstButtonId) const;

  // Gives each field of the table its description (CWnd::SetDescription): the table's string
  // in the user's language, insert standing in for its %1 where it has one.
  void DescribeFields(std::span<const FieldTip> tips, const std::string& insert = {});
  // The edit offers these values to pick from in a list under it (see ChoiceCompleter).
  void OfferChoices(int id, const std::vector<std::string>& choices);

protected:
  // The message map, bound in the derived class's constructor: the handler runs when a user
  // clicks the button or radio button id, or changes the selection of list box id (a list box
  // with kNotify; changes by program never notify).
  template <class D>
  void OnClicked(int id, void (D::*handler)()) {
    Bind(id, Notification::Clicked, [this, handler] { (static_cast<D*>(this)->*handler)(); });
  }
  template <class D>
  void OnSelChange(int id, void (D::*handler)()) {
    Bind(id, Notification::SelChange, [this, handler] { (static_cast<D*>(this)->*handler)(); });
  }

private:
  friend class DialogWindow;
  enum class Notification { Clicked, SelChange };
  struct Binding {
    int id;
    Notification code;
    std::function<void()> handler;
  };

  void Bind(int id, Notification code, std::function<void()> handler);
  void Notify(int id, Notification code);
  void Build();
  void BuildControl(const ControlTemplate& control, QWidget* widget);
  void FocusFirstTabStop();
  void EnterPressed();

  const DialogTemplate& m_template;
  UiService& m_ui;
  CWnd* m_parent;
  QPointer<DialogWindow> m_window;
  std::vector<QWidget*> m_controls;  // in template order; owned by the window
  std::map<int, std::unique_ptr<CWnd>> m_items;
  std::map<int, QButtonGroup*> m_radioGroups;  // by first button id; owned by the window
  std::vector<Binding> m_messageMap;
  std::function<void()> m_opened;
  std::function<bool()> m_mayCancel;
};
