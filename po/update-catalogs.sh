#!/usr/bin/env bash
# Keeps the catalogs of the ornel6 domain in step with the sources.
#
#   po/update-catalogs.sh extract   writes po/ornel6.pot from every source under src/
#   po/update-catalogs.sh merge     merges po/ornel6.pot into every po/<lang>/ornel6.po
#   po/update-catalogs.sh           both
#
# Afterwards translate the new and fuzzy entries ("msgattrib --untranslated"
# and "--only-fuzzy" list them) and rebuild.
set -euo pipefail

po_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$po_dir")"
domain=ornel6
template="$po_dir/$domain.pot"

extract() {
    local sources raw
    raw="$(mktemp)"
    trap 'rm -f "$raw"' RETURN
    cd "$source_dir"
    sources="$(find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)"
    # Only the calls that name a domain: the application-domain calls
    # (veli18n, veli18nc, ...) belong to the application's catalog. The
    # translator credits are asked of the application's catalog as well.
    # shellcheck disable=SC2086
    local common=(--from-code=UTF-8 --sort-by-file
        --package-name=Ornel --package-version=6.1.0
        --msgid-bugs-address=ornel-i18n@localhost
        --copyright-holder="The Ornel developers"
        --output="$raw")
    xgettext "${common[@]}" --language=C++ --keyword= \
        --keyword=veli18nd:2 --keyword=veli18ndc:2c,3 \
        --keyword=veli18ndp:2,3 --keyword=veli18ndcp:2c,3,4 \
        --add-comments=i18n: $sources
    # Captions of the GUI description documents the library ships.
    xgettext "${common[@]}" --its="$po_dir/ornelrc.its" --join-existing src/resources/*.rc
    # xgettext leaves the charset open when every text is ASCII.
    sed -i 's/charset=CHARSET/charset=UTF-8/' "$raw"
    msggrep --invert-match --msgctxt \
        --regexp='^\(NAME\|EMAIL\) OF TRANSLATORS$' \
        --output-file="$template" "$raw"
    echo "Wrote $template ($(grep -c '^msgid ' "$template") entries including the header)"
}

merge() {
    local catalog
    for catalog in "$po_dir"/*/"$domain".po; do
        msgmerge --quiet --update --backup=none --previous "$catalog" "$template"
        # Messages gone from the sources go from the catalog too.
        msgattrib --no-obsolete --output-file="$catalog" "$catalog"
        echo "Merged into $catalog: $(msgfmt --statistics --output-file=/dev/null "$catalog" 2>&1)"
    done
}

case "${1:-all}" in
    extract) extract ;;
    merge) merge ;;
    all) extract; merge ;;
    *) echo "usage: $0 [extract|merge]" >&2; exit 2 ;;
esac
