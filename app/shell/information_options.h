// InformationOptions: tavo's --help, -h and --version, answered before any window opens, and
// --export-book, which writes a project's calculation book without opening one.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class InformationOptions {
public:
  enum class Request { None, Help, Version, ExportBook };

  InformationOptions();

  // What the arguments (the program's name first) ask for. Every other argument, known or not,
  // is left to the start-up as it stands.
  Request Parse(const QStringList& arguments);
  // The text printed for `request`; the help's usage line needs the application object.
  QString Text(Request request) const;

private:
  QCommandLineParser m_parser;
};
