#!/usr/bin/env bash
# Brings the catalogues translations/zorvadi_CODE.ts up to date with the sources: every text of
# src/ marked for translation (tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::translate)
# is added untranslated where it is new, and one no longer used is marked "vanished". Without
# source locations, so that moving code does not change the catalogues.
#
#   bash scripts/update-translations.sh              # the catalogues in translations/
#   bash scripts/update-translations.sh FOLDER       # copies of them in FOLDER (for the check)
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt 6's lupdate (Debian: qt6-l10n-tools), which CMake names when it runs this script.
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
folder=${1:-translations}

codes=$(sed -e 's/#.*//' translations/languages.txt | awk 'NF { print $1 }')
ts=()
for code in $codes; do
  if [ "$folder" != translations ]; then cp "translations/zorvadi_$code.ts" "$folder/" 2>/dev/null || true; fi
  ts+=("$folder/zorvadi_$code.ts")
done
"$LUPDATE" -silent -locations none -no-ui-lines -extensions cpp,h -I src src -ts "${ts[@]}"
