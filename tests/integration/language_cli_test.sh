#!/bin/bash
# dprobe in Korean and in English: the locale or --lang choose, one language per screen,
# and what scripts read (JSON) is the same in both. Usage: language_cli_test.sh DPROBE_BINARY
set -euo pipefail
dprobe=$1
unset LC_ALL LC_MESSAGES LANG
fail() { echo "FAILED: $*"; exit 1; }
hangul() { LC_ALL=C.UTF-8 grep -qP '[\x{AC00}-\x{D7A3}]'; }

# Korean: the window's labels in Korean, none of the English ones the screens used to mix in.
korean=$("$dprobe" --demo --lang ko info 0; "$dprobe" --demo --lang ko smart 0; "$dprobe" --demo --lang ko list)
for text in "디스크 모델:" "종류:" "버스:" "지오메트리:" "섹터" "시리얼" "사용시간:" "정상" "°C"; do
  grep -qF "$text" <<<"$korean" || fail "Korean output lacks '$text'"
done
for text in "Type:" "Bus:" "Geometry:" "sectors" " serial " "Interface:" "UDMA Support" "OK" "Failed"; do
  ! grep -qF "$text" <<<"$korean" || fail "Korean output mixes in '$text'"
done

# English: every text translated.
english=$("$dprobe" --demo --lang en info 0; "$dprobe" --demo --lang en smart 0; "$dprobe" --demo --lang en list
          "$dprobe" --lang en --help; "$dprobe" --lang en bogus 2>&1 || true)
! hangul <<<"$english" || fail "English output holds Korean: $(LC_ALL=C.UTF-8 grep -P '[\x{AC00}-\x{D7A3}]' <<<"$english" | head -n 3)"
for text in "Disk model:" "Type:" "Geometry:" "Temperature:" "Verbs:" "wrong verb or arguments"; do
  grep -qF "$text" <<<"$english" || fail "English output lacks '$text'"
done

# The locale decides without --lang: Korean when Korean or unset, English for another language.
LANG=en_US.UTF-8 "$dprobe" --demo info 0 | grep -q "^Disk model:" || fail "LANG=en_US does not give English"
LANG=de_DE.UTF-8 "$dprobe" --demo info 0 | grep -q "^Disk model:" || fail "LANG=de_DE does not give English"
LANG=ko_KR.UTF-8 "$dprobe" --demo info 0 | grep -q "^디스크 모델:" || fail "LANG=ko_KR does not give Korean"
"$dprobe" --demo info 0 | grep -q "^디스크 모델:" || fail "no locale does not give Korean"
LANG=en_US.UTF-8 LC_MESSAGES=ko_KR.UTF-8 "$dprobe" --demo info 0 | grep -q "^디스크 모델:" ||
  fail "LC_MESSAGES does not come before LANG"
LANG=ko_KR.UTF-8 "$dprobe" --demo --lang=en info 0 | grep -q "^Disk model:" || fail "--lang=en does not win over the locale"
if "$dprobe" --lang fr --demo list 2>/dev/null; then fail "--lang fr accepted"; fi

# JSON does not change with the language (the demo drives' folder name aside).
for verb in "info 0" "smart 0" list; do
  ko=$("$dprobe" --demo --lang ko $verb --json | sed 's|/tmp/[^/"]*/|DEMO/|g')
  en=$("$dprobe" --demo --lang en $verb --json | sed 's|/tmp/[^/"]*/|DEMO/|g')
  [[ $ko == "$en" ]] || fail "dprobe $verb --json differs between the languages"
done
echo "languages checked"
