// The About box has no fields and no behaviour of its own: OK and the close box end it.
#include "app/about_dlg.h"

#include "app/shell_resources.h"
#include "res/about_template.h"

CAboutDlg::CAboutDlg(UiService& ui, CWnd* parent) : CDialog(AboutTemplate, ui, parent) {
  InitShellResources();  // the icon control shows icon 128
}

void CAboutDlg::DoDataExchange(CDataExchange*) {}
