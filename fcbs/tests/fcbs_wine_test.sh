#!/bin/sh
# fcbs.exe under Wine against the native fcbs: for each CONFIG file both run
# in a folder of their own, PCDOS_CONFIG naming the file relatively, and must
# leave the same fcbs.dat (or, where the measurement fails, none). Wine's
# environment holds OS=Windows_NT, so the native run gets it too. Without a
# native build the results are compared with the verdicts expected.
# Usage: fcbs_wine_test.sh WORKDIR FCBS_EXE NATIVE_FCBS_OR_EMPTY EMULATOR...
set -u
work=$1 exe=$2 native=$3
shift 3
# The emulator's words, quoted for eval (check's own arguments hide "$@").
emulator=""
for word in "$@"; do
  emulator="$emulator '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done
if [ -n "$native" ] && [ ! -x "$native" ]; then
  echo "no native fcbs at $native: build the native build first" >&2
  exit 1
fi
rm -rf "$work" && mkdir -p "$work" || exit 1
crlf=$(printf '\r\nx')
crlf=${crlf%x}
failures=0

devices=""
i=0
while [ $i -lt 18 ]; do devices="${devices}DEVICE=C:\\DRV$i.SYS$crlf"; i=$((i + 1)); done

# check NAME EXPECTED CONFIG_TEXT [EXISTING]: EXPECTED is 1, 0 or "none"
# (no file written); CONFIG_TEXT "-" runs without PCDOS_CONFIG.
check() {
  name=$1 expected=$2 config=$3 existing=${4-}
  for side in wine native; do
    [ $side = native ] && [ -z "$native" ] && continue
    dir="$work/$name.$side"
    mkdir -p "$dir"
    [ "$config" != - ] && printf '%s' "$config" > "$dir/config.sys"
    [ -n "$existing" ] && printf '%s' "$existing" > "$dir/fcbs.dat"
    (
      cd "$dir" || exit 1
      unset PCDOS_CONFIG
      [ "$config" != - ] && export PCDOS_CONFIG=config.sys
      if [ $side = wine ]; then
        eval "$emulator \"\$exe\"" >stdout.txt 2>stderr.txt
      else
        OS=Windows_NT "$native" >stdout.txt 2>stderr.txt
      fi
    )
  done
  wine_dat="$work/$name.wine/fcbs.dat"
  want="$work/$name.expected"
  rm -f "$want"
  if [ "$expected" != none ]; then
    printf '%s\r\n' "$expected" > "$want"
  elif [ -n "$existing" ]; then
    printf '%s' "$existing" > "$want"
  fi
  if [ -f "$want" ]; then
    cmp -s "$wine_dat" "$want" || {
      echo "FAIL $name: fcbs.exe did not leave the expected fcbs.dat" >&2
      failures=$((failures + 1))
    }
  elif [ -e "$wine_dat" ]; then
    echo "FAIL $name: fcbs.exe wrote fcbs.dat although the measurement fails" >&2
    failures=$((failures + 1))
  fi
  if [ -n "$native" ]; then
    native_dat="$work/$name.native/fcbs.dat"
    if [ -f "$wine_dat" ] && [ -f "$native_dat" ]; then
      cmp -s "$wine_dat" "$native_dat" || {
        echo "FAIL $name: fcbs.exe and the native fcbs wrote different files" >&2
        failures=$((failures + 1))
      }
    elif [ -f "$wine_dat" ] || [ -f "$native_dat" ]; then
      echo "FAIL $name: only one of fcbs.exe and the native fcbs wrote fcbs.dat" >&2
      failures=$((failures + 1))
    fi
  fi
  if [ -f "$wine_dat" ]; then
    printf '%s: fcbs.exe left%s\n' "$name" "$(od -An -c "$wine_dat" | tr -s ' ')"
  else
    echo "$name: fcbs.exe left no fcbs.dat"
  fi
}

check fcbs8 1 "FCBS=8$crlf"
check fcbs7 0 "FCBS=7$crlf"
check no_fcbs_line 0 "FILES=40${crlf}BUFFERS=20$crlf"
check builtin 1 -
check garbage_ignored 1 "REM test${crlf}FCBS=9${crlf}NOT A COMMAND$crlf"
check replaces_old_text 1 "FCBS=8$crlf" "old text, longer than three bytes"
check x_as_20th none "FCBS=8$crlf$devices"
check x_as_20th_keeps_file none "FCBS=8$crlf$devices" "old text"

if [ $failures -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "fcbs.exe under Wine agrees${native:+ with $native}"
