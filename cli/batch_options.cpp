// The batch options that cannot go together.
#include "cli/batch_options.h"

// Gives the first conflict found among the options, or an empty string. Without a table, the
// options that depend on one are refused; an unset output encoding passes the GBK test.
std::string BatchOptionsProblem(const BatchOptions& batch, bool singleReport) {
  if (!batch.file) {
    if (batch.reportDir || batch.inputEncoding || batch.outputEncoding || batch.bom) {
      return "--report-dir, --encoding, --output-encoding and --bom go with --batch";
    }
    if (batch.saveProject) return "--save-project goes with --batch";
    return {};
  }
  if (singleReport) return "--report writes the report of one case; with --batch give --report-dir";
  if (batch.bom && batch.outputEncoding == kEncodingGbk) return "--bom goes with UTF-8 output only";
  return {};
}
