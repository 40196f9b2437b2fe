// The About box has no fields and no behaviour of its own: OK and the close box end it.
#include "app/shell/about_dlg.h"

#include <QDialog>
#include <QLabel>

#include "app/shell/shell_resources.h"
#include "app/shell/shell_translation.h"
#include "res/about_template.h"
#include "res/version_info.h"

CAboutDlg::CAboutDlg(UiService& ui, CWnd* parent) : CDialog(AboutTemplate, ui, parent) {
  InitShellResources();  // the icon control shows icon 128
}

bool CAboutDlg::OnInitDialog() {
  TranslateShellWindow(*dialog());
  // The version line holds a place for project()'s version, so that it is never a stale copy.
  for (QLabel* label : dialog()->findChildren<QLabel*>()) {
    if (label->text().contains(QLatin1String("%1"))) {
      label->setText(label->text().arg(QString::fromUtf8(kVersionText)));
    }
  }
  return CDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(CDataExchange*) {}
