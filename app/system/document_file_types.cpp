// The file types in the user's language, each with its extension.
#include "app/system/document_file_types.h"

#include <string>

#include "app/shell/shell_translation.h"
#include "project/project_file.h"
#include "res/shell_resource_ids.h"

namespace {

// Builds the type lists for the file dialogs from three shared entries, with the specific types
// ahead of the catch-all. Names are looked up on each call, not stored.
SaveFileType Type(int nameId, std::string extension) {
  return {ShellResString(nameId).toStdString(), std::move(extension)};
}

// Extensions are held without their dot, so ".tavo" is cut to "tavo".
SaveFileType ProjectType() { return Type(IDS_TYPE_PROJECT, std::string(kProjectExtension.substr(1))); }
SaveFileType ReportType() { return Type(IDS_TYPE_REPORT, "txt"); }
// The empty extension stands for any file.
SaveFileType AnyFileType() { return Type(IDS_TYPE_ALL_FILES, ""); }

}  // namespace

std::vector<SaveFileType> ProjectFileTypes() { return {ProjectType(), AnyFileType()}; }

std::vector<SaveFileType> ReportFileTypes() { return {ReportType(), AnyFileType()}; }

std::vector<SaveFileType> OpenFileTypes() { return {ProjectType(), ReportType(), AnyFileType()}; }
