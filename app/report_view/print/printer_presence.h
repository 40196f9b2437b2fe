// PrinterInstalled: whether the system has a printer that printing can go to.
#pragma once

bool PrinterInstalled();
