// LinkLines: what the project's output says above a calculation that takes its flow from
// another: the source, and temperatures that differ.
#pragma once

#include <QStringList>
#include <cstddef>

#include "project/project.h"

// "热水用量取自第1项“宿舍 热水量”：5.8333335 m3/h" and the note; none for a typed flow.
QStringList LinkLines(const Project& project, std::size_t index);
