// The outputs of a run's warnings that are the same for both tools.
#include "cli/run_warnings.h"

// Writes the same warnings in two forms: as an array member of a JSON object that the caller has
// open, and as plain lines on a stream. Both keep the order given; without warnings the array is
// still written, while the stream gets nothing.
void AddWarningsJson(JsonWriter& json, std::span<const RunWarning> warnings) {
  json.BeginArray("warnings");
  for (const RunWarning& warning : warnings) {
    json.BeginObject();
    json.Add("kind", warning.kind);
    json.Add("category", std::string_view(warning.designRule ? "designRule" : "calculation"));
    json.Add("quantity", warning.quantity);
    json.BeginArray("results");
    for (std::string_view result : warning.results) json.AddElement(result);
    json.EndArray();
    json.AddText("text", warning.text);
    json.EndObject();
  }
  json.EndArray();
}

void PrintWarnings(std::ostream& err, std::string_view prefix,
                   std::span<const RunWarning> warnings) {
  for (const RunWarning& warning : warnings) {
    err << prefix << "warning: " << warning.text << '\n';
  }
}
