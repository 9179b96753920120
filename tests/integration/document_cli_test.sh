#!/bin/bash
# dprobe document: one document per drive as JSON, text and PDF beside each other, the text
# and the PDF carrying the SHA-256 of the JSON file; the numbers checked against a captured drive whose
# figures smartctl gave, the scan against the faults placed on an image drive.
# Usage: document_cli_test.sh DPROBE_BINARY CORPUS_FOLDER
set -euo pipefail
dprobe=$1
corpus=$2/TOSHIBA_MK1651GSY--38IGT0G5T
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
[[ -f $corpus/identify.bin ]] || { echo "SKIPPED: no drive corpus at $corpus"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
json_field() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(eval(sys.argv[2], {"d": d}))' "$@"; }

# An image drive answering as the captured Toshiba, with an unreadable sector at 300.
drive=$scratch/toshiba.img
truncate -s 8M "$drive"
for name in identify smart_data smart_thresholds; do cp "$corpus/$name.bin" "$drive.$name.bin"; done
echo passed >"$drive.smart_status"
echo "read-error 300 300" >"$drive.faults"
reports=$scratch/reports
mkdir "$reports"

status=0
"$dprobe" --lang ko document "$drive" --report "$reports" --scan --operator "김 기사" --customer 'ACME "주" \\ 1' \
  --asset "A-0042" --json >"$scratch/out.json" 2>"$scratch/err" || status=$?
[[ $status == 5 ]] || fail "exit $status with a BAD block (5 expected): $(cat "$scratch/err")"
json=$(json_field "$scratch/out.json" 'd["json"]')
text=$(json_field "$scratch/out.json" 'd["text"]')
[[ -f $json && -f $text && $(dirname "$json") == "$reports" ]] || fail "files: $(cat "$scratch/out.json")"
[[ ${json%.json} == "${text%.txt}" ]] || fail "the files of one document carry different stems: $json $text"
sha=$(sha256sum "$json" | cut -d' ' -f1)
[[ $(json_field "$scratch/out.json" 'd["sha256"]') == "$sha" ]] || fail "printed hash differs from the file's"
grep -qF "$sha" "$text" || fail "the text does not carry the JSON's SHA-256"
number=$(json_field "$json" 'd["document_number"]')
[[ $number =~ ^DP-[0-9]{8}-[0-9]{6}-[0-9A-F]{6}$ ]] || fail "document number '$number'"
grep -qF "$number" "$text" || fail "the text lacks the document number"
for check in 'd["operator"] == "김 기사"' 'd["customer"] == "ACME \"주\" \\\\ 1"' 'd["asset"] == "A-0042"' \
             'd["drive"]["model"] == "TOSHIBA MK1651GSY"' 'd["health"]["verdict"] in ("good", "caution", "bad")' \
             'd["power_on_hours"] == 6310' 'd["temperature_celsius"] == 41' \
             'd["scan"]["bad_sectors"] == [300]' 'd["scan"]["class_counts"]["bad"] == 1' \
             'd["scan"]["bad_blocks"][0]["sector"] == 256' 'd["scan"]["end_sector"] == 16384' \
             'd["erase"] is None' 'd["self_tests"] is None' 'd["program"]["version"] != ""'; do
  [[ $(json_field "$json" "$check") == True ]] || fail "$check: $(cat "$json")"
done
# Every time says its offset from UTC.
for key in 'd["created"]' 'd["scan"]["start"]' 'd["scan"]["end"]'; do
  [[ $(json_field "$json" "$key") =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[+-][0-9]{2}:[0-9]{2}$ ]] || fail "$key without offset"
done
for line in "◆ 작업자: 김 기사" "◆ 사용시간: 6310시간" "◆ 온도: 41 °C" "◆ 읽을 수 없는 섹터: 300" "◆ 자가 검사 로그: 이 디스크에는 없습니다" \
            "작업자 서명:"; do
  grep -qF "$line" "$text" || fail "Korean text lacks '$line': $(cat "$text")"
done

# The PDF beside them: its fonts embedded, every page headed by the document number, the
# hash printed, and pages that are not blank when turned into images.
pdf=$(json_field "$scratch/out.json" 'd["pdf"]')
[[ ${pdf%.pdf} == "${json%.json}" ]] || fail "the PDF carries another stem: $pdf"
check_pdf() {  # PDF NUMBER SHA TEXT_OF_ITS_LANGUAGE
  local fonts
  fonts=$(pdffonts "$1" | tail -n +3)
  [[ -n $fonts ]] || fail "no fonts in $1"
  ! awk '{print $(NF-4)}' <<<"$fonts" | grep -qv yes || fail "a font is not embedded: $fonts"
  pdftotext "$1" "$scratch/pdf.txt"
  python3 - "$scratch/pdf.txt" "$2" "$3" "$4" <<'PY' || fail "PDF text of $1: $(cat "$scratch/pdf.txt")"
import re, sys
# Qt's subset of NanumGothic gives the blank no text mapping: pdftotext reads it as U+0001.
text = open(sys.argv[1], encoding="utf-8").read().replace("\x01", " ")
pages = [page for page in text.split("\f") if page.strip()]
assert pages and all(sys.argv[2] in page for page in pages), "a page without the document number"
assert sys.argv[3] in re.sub(r"\s", "", text), "no SHA-256"
assert re.sub(r"\s", "", sys.argv[4]) in re.sub(r"\s", "", text), "not in its language"  # pdftotext joins words
PY
  rm -f "$scratch"/page-*.pgm
  pdftoppm -r 30 -gray "$1" "$scratch/page"
  for page in "$scratch"/page-*.pgm; do
    python3 - "$page" <<'PY' || fail "blank page $page of $1"
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)  # P5 width height maxval pixels
pixels = fields[4]
dark = sum(1 for value in pixels if value < 128)
assert dark > len(pixels) // 200, dark
PY
  done
}
check_pdf "$pdf" "$number" "$sha" "작업자 서명"

# A second document of the same drive: a new number, new files, nothing replaced.
"$dprobe" --lang en document "$drive" --report "$reports" >"$scratch/out.txt" 2>"$scratch/err" ||
  fail "second document exited $?: $(cat "$scratch/err")"
[[ $(ls "$reports" | wc -l) == 6 ]] || fail "files after two documents: $(ls "$reports")"
grep -q "^Document number: DP-" "$scratch/out.txt" || fail "English summary: $(cat "$scratch/out.txt")"
english=$(ls "$reports"/*.txt | grep -vxF "$text")
grep -qF "Not scanned for this document" "$english" || fail "English text: $(cat "$english")"
! LC_ALL=C.UTF-8 grep -qP '[\x{AC00}-\x{D7A3}]' "$english" || fail "English text holds Korean: $(cat "$english")"
[[ $(json_field "${english%.txt}.json" 'd["scan"] is None and d["document_number"] != "'"$number"'"') == True ]] ||
  fail "second JSON: $(cat "${english%.txt}.json")"
check_pdf "${english%.txt}.pdf" "$(json_field "${english%.txt}.json" 'd["document_number"]')" \
  "$(sha256sum "${english%.txt}.json" | cut -d' ' -f1)" "Operator's signature"

# Clear failures, JSON always under --json.
expect_failure() {
  local code=$1; shift
  status=0
  "$dprobe" "$@" --json >"$scratch/fail.json" 2>/dev/null || status=$?
  [[ $status == "$code" ]] || fail "dprobe $* exited $status, not $code"
  [[ $(json_field "$scratch/fail.json" 'd["error"]["code"]') == "$code" ]] || fail "dprobe $* printed $(cat "$scratch/fail.json")"
}
expect_failure 2 document "$drive"
expect_failure 2 document "$drive" --report "$scratch/missing"
expect_failure 3 document "$scratch/no-such-drive" --report "$reports"
[[ $(ls "$reports" | wc -l) == 6 ]] || fail "a failure left files: $(ls "$reports")"
echo "documents checked"
