; The dictionary's installer, one script for 32- and 64-bit Windows.
; cmake/WindowsPackaging.cmake runs makensis on it with these defines:
;   ARCH           win32 or win64
;   PRODUCT        the program's name, as its windows' title shows it
;   PUBLISHER      who makes it
;   VERSION        the four-part version of the program
;   PROGRAM        the built slang-dictionary.exe
;   DICTIONARY     the folder holding the section files
;   SECTION_FILES  an include file whose macro ForEachSectionFile names them
;   ICON           the program's icon
;   OUTFILE        the installer to write

!if "${ARCH}" == "win64"
  Target amd64-unicode
  !define OTHER_EDITION_VIEW 32
!else if "${ARCH}" == "win32"
  Target x86-unicode
  !define OTHER_EDITION_VIEW 64
!else
  !error "ARCH must be win32 or win64"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include "${SECTION_FILES}"

!define EXE "slang-dictionary.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KvarzelSlangDictionary"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Administrator rights only because Program Files and the list of installed
; programs for every user need them.
RequestExecutionLevel admin
!if "${ARCH}" == "win64"
  InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
  InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif
; A reinstallation goes where the previous one went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English first: it is the language of any system that is not Russian.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString OtherEditionInstalled ${LANG_ENGLISH} \
  "The ${OTHER_EDITION_VIEW}-bit edition of ${PRODUCT} is already installed. Uninstall it first, then run this installer again."
LangString OtherEditionInstalled ${LANG_RUSSIAN} \
  "${OTHER_EDITION_VIEW}-разрядная версия ${PRODUCT} уже установлена. Сначала удалите её, затем запустите эту установку снова."

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "© ${PUBLISHER}"

!macro InstallSectionFile NAME
  File "${DICTIONARY}/${NAME}"
!macroend

!macro RemoveSectionFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Function .onInit
  SetShellVarContext all
  ; Both editions would share the Start-menu shortcut, and removing one
  ; would take it from the other, so only one is installed at a time.
  !if "${ARCH}" == "win32"
    ; 32-bit Windows has no 64-bit edition.
    ${IfNot} ${RunningX64}
      Return
    ${EndIf}
  !endif
  SetRegView ${OTHER_EDITION_VIEW}
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayName"
  SetRegView lastused
  ${If} $0 != ""
    MessageBox MB_OK|MB_ICONSTOP "$(OtherEditionInstalled)" /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Section "" InstalledFiles
  SetOutPath "$INSTDIR"
  File "${PROGRAM}"
  !insertmacro ForEachSectionFile InstallSectionFile
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The shortcut's working folder is the output path: the install folder,
  ; where the program opens its section files by bare name.
  CreateShortCut "${SHORTCUT}" "$INSTDIR\${EXE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of installed programs expects.
  SectionGetSize ${InstalledFiles} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

; Removes what the installer wrote and nothing else: the folder goes only
; when nothing of the user's is left in it.
Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\${EXE}"
  !insertmacro ForEachSectionFile RemoveSectionFile
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
