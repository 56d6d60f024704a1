; The per-user installer: the program goes into the user's own folder
; (%LOCALAPPDATA%\Programs\Orvanta) with a Start-menu entry and an uninstaller, and is
; registered for "Apps & features" under HKCU. No administrator is needed.
; makensis -DVERSION=… -DPROGRAM=orvanta.exe -DICON=orvanta.ico -DREADME=CZYTAJ.txt -DOUTFILE=…
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"

Name "Orvanta"
; No installer maker's name on the pages.
BrandingText " "
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Orvanta"
InstallDirRegKey HKCU "Software\Orvanta" "InstallDir"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Orvanta"
VIAddVersionKey "FileDescription" "Orvanta - instalator"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Orvanta"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Orvanta"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=orvanta.exe" "${PROGRAM}"
    File "/oname=CZYTAJ.txt" "${README}"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"
    CreateShortcut "$SMPROGRAMS\Orvanta.lnk" "$INSTDIR\orvanta.exe"
    WriteRegStr HKCU "Software\Orvanta" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orvanta"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Zespół Orvanta"
    ; the installed files' size in KiB, as Settings shows it
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Orvanta.lnk"
    Delete "$INSTDIR\orvanta.exe"
    Delete "$INSTDIR\CZYTAJ.txt"
    Delete "$INSTDIR\odinstaluj.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Orvanta"
SectionEnd
