// ChoiceCompleter: the values a field offers to pick from, in a list under the field.
#pragma once

#include <QCompleter>
#include <QPointer>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

// Typing offers the choices that begin with the field's text; Down, Alt+Down or F4 opens the
// whole list at the choice the field holds. A click or Enter on a choice puts it into the field
// and does nothing else (that Enter presses no button of the dialog); Escape closes the list
// and gives the field back the text it held before. The field stays an ordinary edit: any text
// may still be typed into it. Owned by field.
class ChoiceCompleter : public QCompleter {
public:
  ChoiceCompleter(const QStringList& choices, QLineEdit& field);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowAllChoices();
  bool OpensTheList(const QEvent& event) const;
  void FitPopupToChoices();

  QLineEdit& m_field;
  QPointer<QAbstractItemView> m_list;  // the popup, owned by the completer
  QString m_textBeforeList;
};
