// The link's lines of the project's output, in the words of the dialog's units.
#include "app/project_view/link_lines.h"

#include "platform/core/field_text.h"
#include "project/calculation_links.h"

QStringList LinkLines(const Project& project, std::size_t index) {
  const std::optional<FlowLink> link = FlowLinkOf(project, index);
  if (!link) return {};
  QStringList lines{QString::fromStdString("热水用量取自" + FlowSourceText(project, index) + "：" +
                                           FieldTextFromFloat(link->flow) + " m3/h")};
  const std::string note = TemperatureNote(*link, "度");
  if (!note.empty()) lines << QString::fromStdString("注：" + note + "。");
  return lines << QString();
}
