// The platform a run of the verification report is on, as a reader names it. One file per
// platform.
#pragma once

#include <string>

// "Linux x86_64", "Linux aarch64", "Windows x86-64 (Wine 8.0)".
std::string PlatformName();
