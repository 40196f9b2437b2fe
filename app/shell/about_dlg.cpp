// The About box has no fields and no behaviour of its own: OK and the close box end it.
#include "app/shell/about_dlg.h"

#include <QDialog>

#include "app/shell/shell_resources.h"
#include "app/shell/shell_translation.h"
#include "res/about_template.h"

CAboutDlg::CAboutDlg(UiService& ui, CWnd* parent) : CDialog(AboutTemplate, ui, parent) {
  InitShellResources();  // the icon control shows icon 128
}

bool CAboutDlg::OnInitDialog() {
  TranslateShellWindow(*dialog());
  return CDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(CDataExchange*) {}
