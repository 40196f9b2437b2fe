// FieldToolTip: a control's tooltip in two parts, what the control is and what it holds now.
#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

// The tooltip reads the description (what the field is: its quantity, unit and range), then the
// detail (for an edit its whole text, which may be wider than the field, then any notes on that
// value), each part only where it is not empty. An edit's own text replaces the detail whenever
// that text changes, so that notes on an earlier value go with it. The text stays plain (a screen
// reader's description of the control); shown, its long lines are broken.
class FieldToolTip : public QObject {
public:
  // The tooltip of control, made on first use and owned by control.
  static FieldToolTip& Of(QWidget& control);

  void SetDescription(const QString& description);
  QString Description() const;
  void SetDetail(const QString& detail);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  explicit FieldToolTip(QWidget& control);
  void Show();

  QWidget& m_control;
  QString m_description;
  QString m_detail;
};
