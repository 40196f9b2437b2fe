// The clipboard's form of calculations: the project file's JSON under the project's type, for
// tavo, and a line of name and headline each, for other programs.
#pragma once

#include <QMimeData>
#include <memory>
#include <optional>

#include "project/project.h"
#include "project/project_file.h"

// The calculations of part (its information is left out) in both forms.
std::unique_ptr<QMimeData> CalculationsMimeData(const Project& part);
// Whether data says it holds calculations: the project's type is among its formats.
bool HoldsCalculations(const QMimeData* data);
// The calculations data holds under the project's type, read with the project file's checks;
// nothing, with error, for a payload that is damaged, of another format, or empty.
std::optional<Project> CalculationsOf(const QMimeData& data, ProjectReadError& error);
