// BoxCallSites: where the program's sources open a box, a question, an input box or a dialog,
// read from the sources themselves, so that a test of every box can tell one it does not open.
#pragma once

#include <map>
#include <string>

// Each call of a function that opens one (the UI service's boxes, the open chooser, a dialog's
// DoModal or exec, the printing dialogs) and each progress dialog made, in the .cpp and .h files
// under app/, dialogs/ and platform/, as
// "app/shell/tavo_app.cpp CTavoApp::OnAppAbout DoModal" (the file, the function the call is
// written in, the function called), with the number of such calls there.
std::map<std::string, int> BoxCallSites(const std::string& sourceDir);
