// AppendLinkWorking: where a calculation takes its flow from another of the project, the
// chapter's working says so, with the value and the source, and notes temperatures that differ.
#pragma once

#include <cstddef>

#include "book/book.h"
#include "project/project.h"

// "Qmax = qrh = 5.8333335 m3/h（取自第 2 项 “宿舍 热水量”）" first in the working; nothing for
// a calculation without a link.
void AppendLinkWorking(BookChapter& chapter, const Project& project, std::size_t index);
