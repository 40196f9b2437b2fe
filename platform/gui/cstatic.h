// CStatic: a static text of a dialog, bound with DDX_Control so that its text can be changed.
#pragma once

#include "platform/gui/cwnd.h"

// Everything a static text needs (SetWindowText) is a window's; the class names the binding.
class CStatic : public CWnd {};
