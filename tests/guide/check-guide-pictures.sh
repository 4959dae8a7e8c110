#!/usr/bin/env bash
# Makes the guide's pictures with scripts/guide-pictures.sh into a temporary folder, from
# the test template's demo shop, and checks that every picture docs/guide.md shows is in
# docs/ and is one the script made. A picture the script skipped, saying why (a control
# this build does not have yet), is reported and not counted as missing.
#   check-guide-pictures.sh SOURCE_DIR BUILD_DIR DEMO_TEMPLATE
set -euo pipefail
source_dir="$1" build_dir="$2" demo_template="$3"

if ! command -v xvfb-run >/dev/null; then
    echo "Skipped: xvfb-run is not installed (scripts/test.sh installs it)."
    exit 77
fi

made="$(mktemp -d)"
trap 'rm -rf "$made"' EXIT
BRONTALO_BUILD_DIR="$build_dir" BRONTALO_GUIDE_NO_BUILD=1 \
    BRONTALO_GUIDE_DEMO_TEMPLATE="$demo_template" \
    bash "$source_dir/scripts/guide-pictures.sh" "$made" | tee "$made/said"

guide="$source_dir/docs/guide.md"
# The pictures the guide shows: ![what it shows](guide/name.png)
mapfile -t shown < <(grep -o '!\[[^]]*\]([^)]*)' "$guide" | sed 's/.*](\(.*\))$/\1/' | sort -u)
if [ "${#shown[@]}" -eq 0 ]; then
    echo "docs/guide.md shows no picture"
    exit 1
fi
failed=0
skipped=0
for picture in "${shown[@]}"; do
    name="$(basename "$picture" .png)"
    if [ ! -f "$made/$picture" ] && grep -q "^  $name: skipped" "$made/said"; then
        echo "docs/guide.md shows $picture, which this build cannot make yet (see above)"
        skipped=$((skipped + 1))
        continue
    fi
    if [ ! -f "$source_dir/docs/$picture" ]; then
        echo "docs/guide.md shows $picture, which is not in docs/"
        failed=1
    fi
    if [ ! -f "$made/$picture" ]; then
        echo "docs/guide.md shows $picture, which scripts/guide-pictures.sh does not make"
        failed=1
    fi
done
if [ "$failed" = 0 ]; then
    others=""
    [ "$skipped" = 0 ] || others=" other"
    echo "Every$others picture docs/guide.md shows is in docs/ and made by" \
        "scripts/guide-pictures.sh."
fi
exit "$failed"
