; The Vestrel installer for 64-bit Windows, in Russian or English as Windows
; speaks (NSIS 3, Modern UI 2). It installs for all users into Program Files,
; adds a Start-menu shortcut and an entry in "Apps and features", and, unless
; the user says no, offers Vestrel for .gml files. /S installs silently with
; the default choices; the uninstaller takes /S too and removes exactly what
; the installer wrote.
;
;   makensis -DVERSION=1.0.1 -DSOURCE_DIR=<folder> -DOUT_FILE=<setup.exe>
;            [-DICON=<vestrel.ico>] packaging/windows/installer.nsi
;
; SOURCE_DIR holds what is installed, no more: vestrel.exe,
; translations\qtbase_ru.qm, LICENSE.txt, THIRD-PARTY-NOTICES.txt and
; README.txt (the list is VESTREL_FILES below). The two licence texts are
; shown on the licence pages; they need CR LF line ends, and any non-ASCII
; text in them needs a UTF-8 byte order mark.

!ifndef VERSION | SOURCE_DIR | OUT_FILE
  !error "Pass -DVERSION=X.Y.Z -DSOURCE_DIR=<folder> -DOUT_FILE=<setup.exe> (and optionally -DICON=<file.ico>)"
!endif
!searchparse /noerrors "${VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "." VERSION_PATCH
!ifndef VERSION_PATCH
  !error "VERSION must be MAJOR.MINOR.PATCH, not '${VERSION}'"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!define PRODUCT "Vestrel"
!define PUBLISHER "The Vestrel authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestrel"
!define PROGID "Vestrel.GmlScript"
!define CAPABILITIES_KEY "Software\Vestrel\Capabilities"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Vestrel"
; A reinstall or an update goes where the last install went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!include MUI2.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinVer.nsh

; ---------------------------------------------------------------- interface

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!insertmacro MUI_PAGE_WELCOME

; Vestrel's own licence, then what vestrel.exe carries from others. Neither
; asks for agreement: both only grant rights, so the button is "Next".
!define MUI_PAGE_HEADER_TEXT "$(LicenseHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenseSubheader)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenseTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/LICENSE.txt"

!define MUI_PAGE_HEADER_TEXT "$(NoticesHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(NoticesSubheader)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(NoticesTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(NoticesBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/THIRD-PARTY-NOTICES.txt"

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES

; Started through Explorer, Vestrel and the README open as the user, not
; with the installer's administrator rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_FUNCTION StartVestrel
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION ShowReadme
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; No language dialog: Windows' display language picks one of these, and any
; language without a match gets the first.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; ------------------------------------------------------------------ strings

LangString SecProgramName ${LANG_ENGLISH} "Vestrel"
LangString SecProgramName ${LANG_RUSSIAN} "Vestrel"
LangString SecProgramDesc ${LANG_ENGLISH} "The editor, its Start-menu shortcut and its uninstaller."
LangString SecProgramDesc ${LANG_RUSSIAN} "Редактор, его ярлык в меню «Пуск» и программа удаления."
LangString SecAssocName ${LANG_ENGLISH} "Open .gml files with Vestrel"
LangString SecAssocName ${LANG_RUSSIAN} "Открывать файлы .gml в Vestrel"
LangString SecAssocDesc ${LANG_ENGLISH} "Double-clicked .gml files open in Vestrel, if no other program opens them yet."
LangString SecAssocDesc ${LANG_RUSSIAN} "Файлы .gml откроются двойным щелчком в Vestrel, если у них ещё нет программы."
; The shortcut's name is the same in every language, so the uninstaller
; finds it whatever language it speaks.
LangString ShortcutName ${LANG_ENGLISH} "Vestrel"
LangString ShortcutName ${LANG_RUSSIAN} "Vestrel"
LangString ShortcutComment ${LANG_ENGLISH} "Write GML scripts for Game Maker"
LangString ShortcutComment ${LANG_RUSSIAN} "Скрипты GML для Game Maker"
LangString FileTypeName ${LANG_ENGLISH} "GML script"
LangString FileTypeName ${LANG_RUSSIAN} "Скрипт GML"
LangString AppDescription ${LANG_ENGLISH} "An editor of GML scripts for Game Maker, with a palette of its actions."
LangString AppDescription ${LANG_RUSSIAN} "Редактор скриптов GML для Game Maker с палитрой его действий."
LangString LicenseHeader ${LANG_ENGLISH} "Licence"
LangString LicenseHeader ${LANG_RUSSIAN} "Лицензия"
LangString LicenseSubheader ${LANG_ENGLISH} "Vestrel is free software under the MIT licence."
LangString LicenseSubheader ${LANG_RUSSIAN} "Vestrel — свободная программа под лицензией MIT."
LangString LicenseTop ${LANG_ENGLISH} "Vestrel's licence (LICENSE.txt):"
LangString LicenseTop ${LANG_RUSSIAN} "Лицензия Vestrel (LICENSE.txt):"
LangString LicenseBottom ${LANG_ENGLISH} "You may use, copy, change and share Vestrel as this licence says. Click Next to continue."
LangString LicenseBottom ${LANG_RUSSIAN} "Vestrel можно использовать, копировать, изменять и распространять, как сказано в лицензии. Нажмите «Далее»."
LangString NoticesHeader ${LANG_ENGLISH} "Third-party software"
LangString NoticesHeader ${LANG_RUSSIAN} "Сторонние программы"
LangString NoticesSubheader ${LANG_ENGLISH} "Vestrel contains Qt, under the GNU LGPL version 3, and other free software."
LangString NoticesSubheader ${LANG_RUSSIAN} "В Vestrel встроены Qt под GNU LGPL версии 3 и другие свободные программы."
LangString NoticesTop ${LANG_ENGLISH} "Their licences, notices and where to get their source (THIRD-PARTY-NOTICES.txt):"
LangString NoticesTop ${LANG_RUSSIAN} "Их лицензии, уведомления и где взять исходный код (THIRD-PARTY-NOTICES.txt):"
LangString NoticesBottom ${LANG_ENGLISH} "This text is installed beside the program as THIRD-PARTY-NOTICES.txt. Click Next to continue."
LangString NoticesBottom ${LANG_RUSSIAN} "Этот текст устанавливается рядом с программой, в файл THIRD-PARTY-NOTICES.txt. Нажмите «Далее»."
LangString NeedsAdmin ${LANG_ENGLISH} "Installing Vestrel for all users needs administrator rights."
LangString NeedsAdmin ${LANG_RUSSIAN} "Для установки Vestrel для всех пользователей нужны права администратора."
LangString NeedsWindows10 ${LANG_ENGLISH} "Vestrel needs 64-bit Windows 10 or later."
LangString NeedsWindows10 ${LANG_RUSSIAN} "Для Vestrel нужна 64-разрядная Windows 10 или новее."

; The setup program's own version information.
VIProductVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIFileVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Vestrel ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 The Vestrel authors, MIT licence"
VIAddVersionKey /LANG=${LANG_ENGLISH} "OriginalFilename" "vestrel-${VERSION}-setup.exe"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка Vestrel ${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "Copyright (c) 2026 The Vestrel authors, MIT licence"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "OriginalFilename" "vestrel-${VERSION}-setup.exe"

; ------------------------------------------------------------ shared macros

; Every installed file but the uninstaller, as (folder under $INSTDIR, name).
; Installing, sizing and uninstalling all go through this one list.
!macro VESTREL_FILES ACTION
  !insertmacro ${ACTION} "" "vestrel.exe"
  !insertmacro ${ACTION} "translations" "qtbase_ru.qm"
  !insertmacro ${ACTION} "" "LICENSE.txt"
  !insertmacro ${ACTION} "" "THIRD-PARTY-NOTICES.txt"
  !insertmacro ${ACTION} "" "README.txt"
!macroend
; The folders under $INSTDIR that the list uses, deepest first.
!macro VESTREL_FOLDERS ACTION
  !insertmacro ${ACTION} "translations"
!macroend

!macro INSTALL_FILE DIR NAME
  !if "${DIR}" == ""
    SetOutPath "$INSTDIR"
    File "${SOURCE_DIR}/${NAME}"
  !else
    SetOutPath "$INSTDIR\${DIR}"
    File "${SOURCE_DIR}/${DIR}/${NAME}"
  !endif
!macroend

!macro DELETE_FILE DIR NAME
  !if "${DIR}" == ""
    Delete "$INSTDIR\${NAME}"
  !else
    Delete "$INSTDIR\${DIR}\${NAME}"
  !endif
!macroend

!macro REMOVE_FOLDER DIR
  RMDir "$INSTDIR\${DIR}"
!macroend

; Adds the size of one file, in KB rounded up, to $0.
!macro ADD_FILE_SIZE DIR NAME
  !if "${DIR}" == ""
    StrCpy $1 "$INSTDIR\${NAME}"
  !else
    StrCpy $1 "$INSTDIR\${DIR}\${NAME}"
  !endif
  Call AddFileSize
!macroend

; Deletes HKLM\KEY when it has neither subkeys nor values left.
!macro DELETE_KEY_IF_EMPTY KEY
  EnumRegKey $1 HKLM "${KEY}" 0
  EnumRegValue $2 HKLM "${KEY}" 0
  ${If} "$1$2" == ""
    DeleteRegKey HKLM "${KEY}"
  ${EndIf}
!macroend

; Undoes the .gml association. .gml's default value goes only while it still
; names Vestrel; other programs' entries under .gml stay.
!macro REMOVE_ASSOCIATION
  ReadRegStr $0 HKLM "Software\Classes\.gml" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\.gml" ""
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\.gml\OpenWithProgids" "${PROGID}"
  !insertmacro DELETE_KEY_IF_EMPTY "Software\Classes\.gml\OpenWithProgids"
  !insertmacro DELETE_KEY_IF_EMPTY "Software\Classes\.gml"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegValue HKLM "Software\RegisteredApplications" "${PRODUCT}"
  !insertmacro DELETE_KEY_IF_EMPTY "Software\RegisteredApplications"
  DeleteRegKey HKLM "${CAPABILITIES_KEY}"
  !insertmacro DELETE_KEY_IF_EMPTY "Software\Vestrel"
  ; SHCNE_ASSOCCHANGED: Explorer rereads the associations.
  System::Call 'shell32::SHChangeNotify(i 0x8000000, i 0, p 0, p 0)'
!macroend

; Ukrainian, Belarusian and Kazakh Windows get Russian, as in Vestrel itself;
; Windows' own choice stands otherwise.
!macro PICK_LANGUAGE
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & 0x3FF
  ${If} $0 = 0x22
  ${OrIf} $0 = 0x23
  ${OrIf} $0 = 0x3F
    StrCpy $LANGUAGE ${LANG_RUSSIAN}
  ${EndIf}
!macroend

; ---------------------------------------------------------------- installer

Function .onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro PICK_LANGUAGE
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_ICONSTOP "$(NeedsWindows10)" /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
    SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
FunctionEnd

Section "!$(SecProgramName)" SecProgram
  SectionIn RO
  !insertmacro VESTREL_FILES INSTALL_FILE
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\$(ShortcutName).lnk" "$INSTDIR\vestrel.exe" "" \
    "$INSTDIR\vestrel.exe" 0 SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vestrel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  StrCpy $0 0
  !insertmacro VESTREL_FILES ADD_FILE_SIZE
  !insertmacro ADD_FILE_SIZE "" "uninstall.exe"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(SecAssocName)" SecAssoc
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "$(FileTypeName)"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\vestrel.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\vestrel.exe" "%1"'
  ; .gml becomes Vestrel's only when nothing opens it yet; "Open with" and
  ; Windows' "Default apps" offer Vestrel in any case.
  ReadRegStr $0 HKLM "Software\Classes\.gml" ""
  ${If} $0 == ""
    WriteRegStr HKLM "Software\Classes\.gml" "" "${PROGID}"
  ${EndIf}
  WriteRegNone HKLM "Software\Classes\.gml\OpenWithProgids" "${PROGID}"
  WriteRegStr HKLM "${CAPABILITIES_KEY}" "ApplicationName" "${PRODUCT}"
  WriteRegStr HKLM "${CAPABILITIES_KEY}" "ApplicationDescription" "$(AppDescription)"
  WriteRegStr HKLM "${CAPABILITIES_KEY}" "ApplicationIcon" "$INSTDIR\vestrel.exe,0"
  WriteRegStr HKLM "${CAPABILITIES_KEY}\FileAssociations" ".gml" "${PROGID}"
  WriteRegStr HKLM "Software\RegisteredApplications" "${PRODUCT}" "${CAPABILITIES_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x8000000, i 0, p 0, p 0)'
SectionEnd

; An install over an earlier one that had the association, with it now left
; out, takes it away.
Section "-Undo an earlier association"
  ${IfNot} ${SectionIsSelected} ${SecAssoc}
    ClearErrors
    EnumRegKey $0 HKLM "Software\Classes\${PROGID}" 0
    ${IfNot} ${Errors}
      !insertmacro REMOVE_ASSOCIATION
    ${EndIf}
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramDesc)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAssoc} "$(SecAssocDesc)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; $1: a file's path. Adds its size in KB, rounded up, to $0.
Function AddFileSize
  ClearErrors
  FileOpen $2 "$1" r
  ${IfNot} ${Errors}
    FileSeek $2 0 END $3
    FileClose $2
    IntOp $3 $3 + 1023
    IntOp $3 $3 / 1024
    IntOp $0 $0 + $3
  ${EndIf}
FunctionEnd

Function StartVestrel
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\vestrel.exe"'
FunctionEnd

Function ShowReadme
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\README.txt"'
FunctionEnd

; -------------------------------------------------------------- uninstaller

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro PICK_LANGUAGE
FunctionEnd

Section "Uninstall"
  !insertmacro VESTREL_FILES DELETE_FILE
  Delete "$INSTDIR\uninstall.exe"
  !insertmacro VESTREL_FOLDERS REMOVE_FOLDER
  ; Only when empty: whatever else the user keeps there stays.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\$(ShortcutName).lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  !insertmacro REMOVE_ASSOCIATION
SectionEnd
