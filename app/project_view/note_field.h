// NoteField: the selected calculation's note, edited beside its output.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

// What the user typed is told once the field loses the focus (or on Ctrl+Enter), when it
// differs from the note shown: one change, however many keys made it.
class NoteField : public QPlainTextEdit {
public:
  explicit NoteField(QWidget* parent = nullptr);

  // The note shown, told to nobody.
  void ShowNote(const QString& note);
  void SetCommitted(std::function<void(const QString&)> committed) {
    m_committed = std::move(committed);
  }
  // Tells the typed note, when it differs from the one shown.
  void Commit();

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QString m_shown;
  std::function<void(const QString&)> m_committed;
};
