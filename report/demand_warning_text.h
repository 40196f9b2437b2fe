// The words of a demand calculation's notes, in Chinese, beside those of the other tools
// (warning_text.h), for the dialog, tavo-calc and the book alike.
#pragma once

#include <string>

#include "hotwater_demand/demand_design_rules.h"
#include "report/warning_text.h"

// "热损失系数Cγ为1.2，超出GB 50015-2019第6.4.1条的1.1～1.15"; a temperature with the words'
// unit of degrees.
std::string WarningText(const DemandWarning& warning, const WarningWords& words = kFormWords);
