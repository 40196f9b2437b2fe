// The saver's own words for why a save cannot be made, the same on every platform.
#pragma once

inline constexpr const char* kFolderReason = "这是一个文件夹";
inline constexpr const char* kReadOnlyReason = "文件是只读的";
inline constexpr const char* kNoReaderReason = "管道没有读取者";
inline constexpr const char* kDanglingReason = "符号链接指向的文件不存在";
inline constexpr const char* kMovedReason = "文件在保存期间被移动或替换";
inline constexpr const char* kTakenReason = "文件在保存期间被另一个程序创建";
inline constexpr const char* kNotPutBackReason = "；原来的内容未能恢复";
inline constexpr const char* kCopyKeptReason = "；新的内容保存在 ";
inline constexpr const char* kSymlinkReason = "这是一个符号链接";
inline constexpr const char* kNotRegularReason = "这不是普通文件";
inline constexpr const char* kLinkedReason = "文件有多个链接";
inline constexpr const char* kDeviceReason = "这是一个设备名";
inline constexpr const char* kInputFileReason = "这是计算读取的输入文件";
