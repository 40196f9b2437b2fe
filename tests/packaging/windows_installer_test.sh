#!/usr/bin/env bash
# The Windows installer as a user meets it, in a fresh Wine prefix on an X server (run under
# xvfb-run): /S installs silently with the Start-menu shortcut and the uninstall entry; the
# installed tavo.exe tells its version, starts with the welcome caption, shows a report named on
# its command line (the caption names it), and its hot-water dialog's 结果存盘 writes the bytes
# that Linux writes; started as Apps & features starts it, the uninstaller is titled with the
# product's name; /S uninstalls everything the installer put there, and leaves the user's
# report and settings alone.
# Usage: windows_installer_test.sh INSTALLER VERSION [LINUX_TAVO_CALC]
# Without LINUX_TAVO_CALC the report is compared with the one the installed tavo-calc.exe writes.
set -u

installer=$1 version=$2 linux_calc=${3:-}
caption='欢迎使用Vemar给排水计算软件  http://www.vemar.example'
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in wine wineserver wineboot xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run under xvfb-run -a" >&2; exit 1; }

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A Chinese Windows: Wine takes the user's locale and code page from the host's.
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM
trap 'wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT

wineboot -i </dev/null >/dev/null 2>&1 || { echo "FAIL: wineboot failed" >&2; exit 1; }
wineserver -w
# Without a CJK font in the prefix Wine draws every Chinese text as boxes.
cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null

program_files="$WINEPREFIX/drive_c/Program Files/tavo"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/tavo 给排水计算.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tavo'
settings_key='HKCU\Software\Local AppWizard-Generated Applications\tavo'

# The value of a registry entry, or nothing. reg writes in the console's code page, GBK here.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# A key's default value, or nothing; Wine names it in the console's language.
reg_default() {
  wine reg query "$1" /ve 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
    sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p'
}
classes_key='HKLM\Software\Classes'

# The first window whose name matches pattern; waits up to 30 s.
wait_for_window() {
  local win
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.1
  done
  return 1
}
window_name() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }

# Waits up to 20 s for pid to end and gives its exit status (124 when it did not end).
wait_for_exit() {
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  return 124
}

close_window() {
  xdotool windowfocus --sync "$1" key alt+F4 2>/dev/null
}

# --- install, silently
start=$SECONDS
wine "$installer" /S >/dev/null 2>&1
status=$?
wineserver -w
[ "$status" -eq 0 ] || fail "the installer exits $status"
echo "installed in $((SECONDS - start)) s"
for file in tavo.exe tavo-calc.exe tavo-print.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll qt.conf \
  translations/qtbase_zh_CN.qm licences/LICENSE.txt licences/Qt/LGPL-3.0-only.txt \
  licences/font-NOTICE.txt manual/index.html manual/hotwater.html manual/images/main-window.png \
  uninstall.exe; do
  [ -f "$program_files/$file" ] || fail "$file is not installed"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# Its description, which the Start menu shows as the shortcut's tip, in Chinese (UTF-16 in the
# shortcut's file).
description=$(printf '%s' "建筑给排水设计计算：热水系统与减压孔板" | iconv -f UTF-8 -t UTF-16LE | xxd -p | tr -d '\n')
xxd -p "$shortcut" | tr -d '\n' | grep -q "$description" || fail "the shortcut's description is not the Chinese one"
[ "$(reg_value "$uninstall_key" DisplayName)" = "tavo 给排水计算" ] || fail "uninstall entry: no display name"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "uninstall entry: version is not $version"
[ "$(reg_value "$uninstall_key" Publisher)" = "Vemar" ] || fail "uninstall entry: no publisher"
[ "$(reg_value "$uninstall_key" InstallLocation)" = 'C:\Program Files\tavo' ] || fail "uninstall entry: install location"
# A project file opens in tavo and shows the project's icon.
[ "$(reg_default "$classes_key\.tavo")" = "tavo.Project" ] || fail ".tavo is not associated with tavo"
[ "$(reg_value "$classes_key\.tavo" 'Content Type')" = "application/x-tavo-project" ] ||
  fail ".tavo has no content type"
[ "$(reg_default "$classes_key\tavo.Project\DefaultIcon")" = 'C:\Program Files\tavo\tavo_project.ico' ] ||
  fail "the project files' icon is '$(reg_default "$classes_key\tavo.Project\DefaultIcon")'"
[ "$(reg_default "$classes_key\tavo.Project\shell\open\command")" = '"C:\Program Files\tavo\tavo.exe" "%1"' ] ||
  fail "the project files' command is '$(reg_default "$classes_key\tavo.Project\shell\open\command")'"
[ -f "$program_files/tavo_project.ico" ] || fail "tavo_project.ico is not installed"
size=$(reg_value "$uninstall_key" EstimatedSize)
[ $((size)) -gt 10000 ] || fail "uninstall entry: estimated size is '$size'"

installed_tavo='C:\Program Files\tavo\tavo.exe'
# --- the version, without a window
printed=$(wine "$installed_tavo" --version 2>&1 | tr -d '\r')
[ "$printed" = "tavo $version" ] || fail "tavo.exe --version prints '$printed'"

# --- started without arguments: the welcome caption
wine "$installed_tavo" >/dev/null 2>&1 &
pid=$!
if win=$(wait_for_window 'Vemar'); then
  [ "$(window_name "$win")" = "$caption" ] || fail "caption is '$(window_name "$win")'"
  close_window "$win"
  wait_for_exit "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "closing the main window ended tavo.exe with status $status"
else
  fail "no main window appeared"
fi

# --- the report the hot-water dialog is to write, as Linux writes it
expected=$scratch/expected.txt
if [ -n "$linux_calc" ]; then
  "$linux_calc" hotwater --max-hourly-flow 10 --report "$expected" >/dev/null ||
    fail "Linux tavo-calc could not write the reference report"
else
  wine 'C:\Program Files\tavo\tavo-calc.exe' hotwater --max-hourly-flow 10 \
    --report "Z:${expected//\//\\}" >/dev/null 2>&1 || fail "tavo-calc.exe could not write the report"
fi

# --- a report named on the command line: shown, and the caption names it
report_name="$scratch/REPORT.txt"
cp "$expected" "$report_name"
wine "$installed_tavo" "Z:${report_name//\//\\}" >/dev/null 2>&1 &
pid=$!
if win=$(wait_for_window 'Vemar'); then
  [ "$(window_name "$win")" = "$caption - REPORT.txt" ] || fail "caption is '$(window_name "$win")'"

  # --- the hot-water dialog from the menu bar (Alt, then the fifth menu), 热水用量 10, 结果存盘
  xdotool windowfocus --sync "$win" key alt Right Right Right Right Return Return 2>/dev/null
  if dialog=$(wait_for_window '^热水计算$'); then
    xdotool windowfocus --sync "$dialog" key ctrl+a type 10
    # 结果存盘, clicked in its middle: where the template puts it in the form, in dialog units.
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    template=$(dirname "$0")/../../res/hot_water_template.h
    read -r form_cx form_cy < <(sed -n 's/.*IDD_HOTWATER, "[^"]*", \([0-9]*\), \([0-9]*\),.*/\1 \2/p' "$template")
    read -r x y cx cy < <(sed -n 's/.*IDC_HOTWATER_SAVE_RESULTS, "[^"]*", {\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p' "$template")
    xdotool mousemove --window "$dialog" $((WIDTH * (2 * x + cx) / (2 * form_cx))) \
      $((HEIGHT * (2 * y + cy) / (2 * form_cy))) click 1
    if save=$(wait_for_window '另存为'); then
      written=$scratch/written.txt
      # The system's own dialog: its name box takes no Ctrl+A under Wine, so the name it opens
      # with ("*.txt") is selected from the end.
      xdotool windowfocus --sync "$save" key End shift+Home type "Z:${written//\//\\}"
      xdotool key Return
      for _ in $(seq 100); do [ -s "$written" ] && break; sleep 0.1; done
      sleep 0.5
      if [ -s "$written" ]; then
        cmp -s "$written" "$expected" || fail "结果存盘 wrote other bytes than Linux's report"
      else
        fail "结果存盘 wrote no report"
      fi
    else
      fail "结果存盘 showed no save dialog"
    fi
    xdotool windowfocus --sync "$dialog" key Escape 2>/dev/null
  else
    fail "the menu bar opened no hot-water dialog"
  fi
  close_window "$win"
  wait_for_exit "$pid" >/dev/null
else
  fail "no main window appeared for the report"
fi
wineserver -w

# The settings went to the registry, the recent file among them.
recent=$(wine reg query "$settings_key\\Recent File List" 2>/dev/null | grep 'REPORT.txt')
[ -n "$recent" ] || fail "no recent file under $settings_key"
# A string a user can read in the registry, not Qt's "@ByteArray(…)".
grep -q 'REG_SZ' <<<"$recent" && ! grep -q '@ByteArray' <<<"$recent" ||
  fail "the recent file is not stored as a plain string: $recent"

# --- the uninstaller as Apps & features starts it: titled with the product's name, as the
# shortcut and the entry are; closed on its first page, it removes nothing
wine "$program_files/uninstall.exe" >/dev/null 2>&1 &
if win=$(wait_for_window 'tavo'); then
  # Modern UI gives each page the subcaption " ", which the title ends in.
  title=$(window_name "$win")
  [ "${title% }" = "tavo 给排水计算 卸载" ] || fail "the uninstaller is titled '$title'"
  close_window "$win"
else
  fail "the uninstaller showed no window"
fi
wineserver -w
[ -e "$program_files/tavo.exe" ] || fail "closing the uninstaller removed tavo.exe"

# --- uninstall, silently: the user's report in the folder and the settings stay
printf 'mine\r\n' >"$program_files/my report.txt"
wine "$program_files/uninstall.exe" /S >/dev/null 2>&1
wineserver -w  # the uninstaller runs on from a copy of itself
left=$(cd "$program_files" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./my report.txt " ] || fail "the uninstaller left '$left' in the folder"
[ -e "$shortcut" ] && fail "the Start-menu shortcut is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
wine reg query "$classes_key\.tavo" >/dev/null 2>&1 && fail "the .tavo association is still there"
wine reg query "$classes_key\tavo.Project" >/dev/null 2>&1 && fail "the tavo.Project class is still there"
wine reg query "$settings_key" >/dev/null 2>&1 || fail "the uninstaller removed the user's settings"

[ "$failures" -eq 0 ] && echo "Windows installer checks passed"
exit $((failures > 0))
