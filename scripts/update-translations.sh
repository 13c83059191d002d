#!/usr/bin/env bash
# Brings the translations in resources/translations/ up to date with the sources: every text
# wrapped for translation in src/ is added to each language's .ts file (as unfinished, to be
# translated with Qt Linguist or a text editor), and texts no longer in the sources are
# dropped. pellidor_en.ts holds only the English plural forms ("1 upload", "3 uploads").
#
# Usage: scripts/update-translations.sh [LANGUAGE...]   (e.g. de ja; all when none is given)
#        scripts/update-translations.sh --add LANGUAGE  (starts pellidor_LANGUAGE.ts)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
translations=$here/resources/translations
lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
        "$(command -v lupdate || true)"; do
        [[ -n $candidate && -x $candidate ]] && { lupdate=$candidate; break; }
    done
fi
[[ -n $lupdate ]] || { echo "update-translations: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

files=()
if [[ ${1:-} == --add ]]; then
    [[ -n ${2:-} ]] || { echo "usage: $0 --add LANGUAGE" >&2; exit 2; }
    files=("$translations/pellidor_$2.ts")
elif [[ $# -gt 0 ]]; then
    for language in "$@"; do files+=("$translations/pellidor_$language.ts"); done
else
    files=("$translations"/pellidor_*.ts)
fi

update() { # update TS_FILE [OPTIONS...]
    local ts=$1; shift
    local language=${ts##*/pellidor_}; language=${language%.ts}
    # Run from the top so that the file names lupdate sees are relative and the same everywhere.
    (cd "$here" && "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
        -source-language en -target-language "$language" "$@" src -ts "$ts")
}

for ts in "${files[@]}"; do
    if [[ $ts == */pellidor_en.ts ]]; then
        update "$ts" -pluralonly
    else
        update "$ts"
    fi
done
