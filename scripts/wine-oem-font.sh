#!/bin/sh
# Gives a Wine prefix a font of the OEM character set: copies the kit's
# vgaoem.fon (made by the Windows build from the code page 437 console font)
# into the prefix's windows/Fonts and names it, with code page 437, in the
# registry values Wine reads. Programs that ask for the face "Terminal" in
# the OEM character set get it. Does nothing when the prefix has it already.
# Usage: scripts/wine-oem-font.sh PREFIX [FONT.fon]
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?usage: wine-oem-font.sh PREFIX [FONT.fon]}
font=${2:-$root/build/windows/win_ide/vgaoem.fon}
fonts="$prefix/drive_c/windows/Fonts"
[ -f "$font" ] || { echo "wine-oem-font.sh: no $font (build the Windows edition first)" >&2; exit 1; }
[ -d "$fonts" ] || { echo "wine-oem-font.sh: $prefix is no Wine prefix" >&2; exit 1; }
cmp -s "$font" "$fonts/vgaoem.fon" && exit 0
cp "$font" "$fonts/vgaoem.fon" || exit 1
export WINEPREFIX="$prefix" WINEDEBUG="${WINEDEBUG:--all}"
wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v OEMFONT.FON /t REG_SZ /d vgaoem.fon /f >/dev/null 2>&1 &&
  wine reg add 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' \
    /v OEMCP /t REG_SZ /d 437 /f >/dev/null 2>&1 ||
  { echo "wine-oem-font.sh: cannot set the prefix's registry" >&2; exit 1; }
