// StartPageEntry: a button of the start page: an icon, a title and a line on what it does.
#pragma once

#include <QAbstractButton>
#include <QString>

// Drawn in the window's own font, the title in the link colour: a face or size of its own would
// be loaded at start-up for the page alone. Tab reaches it; Enter, Space and a click press it.
// Assistive tools read the title as its name and the line as its description.
class StartPageEntry : public QAbstractButton {
public:
  StartPageEntry(const QString& title, const QString& description, QWidget* parent = nullptr);

  QString Description() const { return m_description; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  int Margin() const;
  int TextLeft() const;
  QRect DescriptionRect(int width) const;

  QString m_description;
};
