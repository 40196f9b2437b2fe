// Calculations on the clipboard: written by the project writer, read back by the project
// reader, so that a paste takes only what opening a file would.
#include "app/project_view/calculation_clipboard.h"

#include <QMimeData>

#include "app/project_view/view_tool.h"
#include "project/calculation_run.h"

namespace {

QString MimeType() {
  return QString::fromLatin1(kProjectMimeType.data(),
                             static_cast<qsizetype>(kProjectMimeType.size()));
}

}  // namespace

std::unique_ptr<QMimeData> CalculationsMimeData(const Project& part) {
  Project calculations;
  calculations.calculations = part.calculations;
  auto data = std::make_unique<QMimeData>();
  data->setData(MimeType(), QByteArray::fromStdString(ProjectJson(calculations)));
  QString text;
  for (const Calculation& c : calculations.calculations) {
    text += QString::fromStdString(c.name) + u'\t' + ViewToolOf(c).headline(c, RunCalculation(c)) +
            u'\n';
  }
  data->setText(text);
  return data;
}

bool HoldsCalculations(const QMimeData* data) {
  return data != nullptr && data->hasFormat(MimeType());
}

std::optional<Project> CalculationsOf(const QMimeData& data, ProjectReadError& error) {
  const QByteArray bytes = data.data(MimeType());
  return ParseProjectJson(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
}
