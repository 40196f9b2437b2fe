// The program's version resource.
#pragma once

// Constant version strings; inline lets all including source files share one definition of each
// without link conflicts.
inline constexpr const char* kFileVersion = "1, 0, 0, 1";
inline constexpr const char* kProductVersion = "1, 0, 0, 1";
inline constexpr const char* kFileDescription = "tavo MFC Application";
inline constexpr const char* kProductName = "tavo Application";
inline constexpr const char* kInternalName = "tavo";
