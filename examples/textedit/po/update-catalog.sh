#!/usr/bin/env bash
# Keeps the demo's catalogs in step with its sources: extracts
# po/ornel-textedit.pot from the C++ sources (the i18n() texts) and the
# captions of its GUI description documents, then merges it into every
# po/<lang>/ornel-textedit.po. Run it from anywhere inside the source tree.
set -euo pipefail
po_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
demo_dir="$(dirname "$po_dir")"
its="$demo_dir/../../po/ornelrc.its"
template="$po_dir/ornel-textedit.pot"
cd "$demo_dir"
common=(--from-code=UTF-8 --sort-by-file --package-name=ornel-textedit --package-version=1.0
        --msgid-bugs-address=textedit-bugs@ornel.example.org --copyright-holder="The Ornel developers"
        --output="$template")
xgettext "${common[@]}" --language=C++ --keyword= --keyword=i18n:1 \
    --keyword=veli18n:1 --keyword=veli18nc:1c,2 --add-comments=i18n: ./*.cpp
xgettext "${common[@]}" --its="$its" --join-existing ./*.rc
sed -i 's/charset=CHARSET/charset=UTF-8/' "$template"
for catalog in "$po_dir"/*/ornel-textedit.po; do
    msgmerge --quiet --update --backup=none --previous "$catalog" "$template"
    msgattrib --no-obsolete --output-file="$catalog" "$catalog"
    echo "Merged into $catalog: $(msgfmt --statistics --output-file=/dev/null "$catalog" 2>&1)"
done
