#!/usr/bin/env bash
# Fails when a shipped language is not complete, naming what is missing: lupdate is run on a copy
# of each catalogue in translations/languages.txt, which must then hold no untranslated and no
# vanished or obsolete text and be unchanged (the catalogues are up to date with the sources);
# each language has every help text of src/resources/help/ and a complete packaging/po/CODE.po.
# Mend with: cmake --build build --target update_translations, then translate what it added.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LUPDATE=$LUPDATE bash scripts/update-translations.sh "$work" >/dev/null

faults=()
codes=$(sed -e 's/#.*//' translations/languages.txt | awk 'NF { print $1 }')
for code in $codes; do
    ts=translations/zorvadi_$code.ts
    updated=$work/zorvadi_$code.ts
    untranslated=$(grep -c 'type="unfinished"' "$updated" || true)
    gone=$(grep -cE 'type="(vanished|obsolete)"' "$updated" || true)
    [ "$untranslated" -eq 0 ] || faults+=("$ts: $untranslated texts untranslated")
    [ "$gone" -eq 0 ] || faults+=("$ts: $gone texts no longer used")
    cmp -s "$ts" "$updated" || faults+=("$ts: not up to date with the sources")
    for help in src/resources/help/*.txt; do
        [ -f "src/resources/help/$code/$(basename "$help")" ] ||
            faults+=("src/resources/help/$code/$(basename "$help") is missing")
    done
    po=packaging/po/$code.po
    if [ ! -f "$po" ]; then
        faults+=("$po is missing")
    else
        stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || faults+=("$po: $stats")
        case $stats in *untranslated*|*fuzzy*) faults+=("$po: $stats") ;; esac
        missing=$(msgcmp "$po" packaging/po/packaging.pot 2>&1) || faults+=("$po: not up to date: $missing")
    fi
done
if [ ${#faults[@]} -gt 0 ]; then
    echo "Translations not complete:" >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "translations: $(echo $codes | wc -w) languages complete and up to date"
