#!/bin/bash
# Collects every translatable text of the window, the command line, the core and the platform into
# src/i18n/dprobe_en.ts (new texts arrive unfinished; Qt Linguist or an editor fills in
# their English). The build compiles the file; it never rewrites it.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/lib/qt6/bin/lupdate -locations none -no-obsolete -source-language ko_KR -target-language en_US \
  -tr-function-alias translate+=Ui_Text,QT_TRANSLATE_NOOP+=DPROBE_TRANSLATE_NOOP \
  src/core src/platform src/cli src/documents src/gui src/i18n -ts src/i18n/dprobe_en.ts
