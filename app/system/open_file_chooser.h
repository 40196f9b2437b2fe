// OpenFileChooser: how File Open learns which file to open; tests answer it themselves.
#pragma once

#include <QString>
#include <optional>

class QWidget;

class OpenFileChooser {
public:
  virtual ~OpenFileChooser() = default;
  // The chosen file's path, or nothing when the user cancelled.
  virtual std::optional<QString> ChooseOpenFile(QWidget* owner) = 0;
};
