// The one QApplication of a GUI test program.
#pragma once

class QApplication;

// Created on first use (offscreen when the test runs under QT_QPA_PLATFORM=offscreen) and kept
// until the tests have run; call it from a fixture before making any widget.
QApplication& GuiApplication();
