; The Windows installer of tavo: a 64-bit installer (a default x86 one does not start where only
; 64-bit programs run) into the program-files folder, with a Start-menu shortcut and an entry
; under Apps & features. Built by cmake/windows_packaging.cmake, which passes:
;   VERSION     the project's version         STAGE     the folder to install
;   OUTFILE     the installer to write        ICON      the application icon
;   WELCOME_BITMAP  the welcome and finish pages' picture (164 x 314, app/icons/draw_icons.py)
;   FILES       the generated lists of STAGE's files (files_install.nsh, files_uninstall.nsh)
; /S installs and uninstalls silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "tavo"
!define PUBLISHER "Vemar"
!define SHORTCUT_NAME "tavo 给排水计算"
!define SHORTCUT_DESCRIPTION "建筑给排水设计计算：热水系统与减压孔板"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

; The product's name, as the shortcut and the Apps entry give it, on every page and in the
; uninstaller's title too; the version is the installer's caption and the entry's own.
Name "${SHORTCUT_NAME}"
Caption "${SHORTCUT_NAME} ${VERSION}"
BrandingText "${SHORTCUT_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BITMAP}"
!define MUI_ABORTWARNING
; The installer runs with administrator rights, which a program it starts would inherit: the
; Finish page has the desktop's shell start tavo, with the user's own rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsTheUser

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the default where the system's language is neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

Function StartAsTheUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\tavo.exe"'
FunctionEnd

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "tavo"
  SectionIn RO
  !include "${FILES}\files_install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The program starts (from the shortcut and from the last page) in the shared documents folder,
  ; where its save dialog opens and every user may save a report: only administrators may write
  ; in the program's own folder.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT_NAME}.lnk" "$INSTDIR\tavo.exe" "" \
                 "$INSTDIR\tavo.exe" 0 SW_SHOWNORMAL "" "${SHORTCUT_DESCRIPTION}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${SHORTCUT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavo.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The project files: a .tavo file opens in tavo and shows the project's icon.
!define PROJECT_CLASS "tavo.Project"
!define CLASSES_KEY "Software\Classes"

Section "-Project files"
  WriteRegStr HKLM "${CLASSES_KEY}\.tavo" "" "${PROJECT_CLASS}"
  WriteRegStr HKLM "${CLASSES_KEY}\.tavo" "Content Type" "application/x-tavo-project"
  WriteRegStr HKLM "${CLASSES_KEY}\${PROJECT_CLASS}" "" "tavo 工程"
  WriteRegStr HKLM "${CLASSES_KEY}\${PROJECT_CLASS}\DefaultIcon" "" "$INSTDIR\tavo_project.ico"
  WriteRegStr HKLM "${CLASSES_KEY}\${PROJECT_CLASS}\shell\open\command" "" \
              '"$INSTDIR\tavo.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The association goes with the program, unless another program has taken .tavo since.
Section "-un.Project files"
  ReadRegStr $0 HKLM "${CLASSES_KEY}\.tavo" ""
  StrCmp $0 "${PROJECT_CLASS}" 0 +2
    DeleteRegKey HKLM "${CLASSES_KEY}\.tavo"
  DeleteRegKey HKLM "${CLASSES_KEY}\${PROJECT_CLASS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Only what the installer put there goes: a report or any other file the user saved in the
; folder stays, and so does the folder then. The settings in the registry are the user's.
Section "Uninstall"
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"
  !include "${FILES}\files_uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
