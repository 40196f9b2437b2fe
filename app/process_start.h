// What the process sets up before the program's first write: how write failures reach it, and
// where its informational text goes.
#pragma once

void PrepareProcess();
