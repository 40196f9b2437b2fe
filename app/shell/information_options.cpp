// The informational switches of tavo and their texts.
#include "app/shell/information_options.h"

#include "platform/gui/ui_service.h"
#include "res/version_info.h"

InformationOptions::InformationOptions() {
  // "-hv" is one unknown switch, not -h and -v: only the exact switches answer.
  m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  m_parser.setApplicationDescription(QStringLiteral(
      "Water-supply design calculator: the hot-water system and the pressure-reducing orifice "
      "plate.\nThe same calculations run on the command line as tavo-calc."));
  // Only these three: "-v" and "--help-all", which Qt's ready-made options add, stay arguments
  // that the start-up passes over.
  m_parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Displays this help and exits.")});
  m_parser.addOption(
      {QStringLiteral("version"), QStringLiteral("Displays the version and exits.")});
  m_parser.addOption({QStringLiteral("export-book"),
                      QStringLiteral("Writes the calculation book of the project file PROJECT to "
                                     "OUT.pdf or OUT.docx (by its extension) and exits: 0 when it "
                                     "is written, 1 with a message when not."),
                      QStringLiteral("PROJECT OUT")});
  m_parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A calculation report to show."),
                                 QStringLiteral("[file]"));
}

InformationOptions::Request InformationOptions::Parse(const QStringList& arguments) {
  // Unknown switches are no error here: the start-up passes them over as it always has.
  m_parser.parse(arguments);
  if (m_parser.isSet(QStringLiteral("help"))) return Request::Help;
  if (m_parser.isSet(QStringLiteral("version"))) return Request::Version;
  // Without its values the option is no error of the parser's to pass over: the export says so.
  if (m_parser.isSet(QStringLiteral("export-book")) ||
      arguments.contains(QStringLiteral("--export-book"))) {
    return Request::ExportBook;
  }
  return Request::None;
}

QString InformationOptions::Text(Request request) const {
  switch (request) {
    case Request::Help:
      return m_parser.helpText();
    case Request::Version:
      return QString::fromUtf8(kApplicationTitle) + QLatin1Char(' ') +
             QString::fromUtf8(kVersionText) + QLatin1Char('\n');
    case Request::None:
    case Request::ExportBook:
      break;
  }
  return {};
}
