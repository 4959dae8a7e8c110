#!/usr/bin/env bash
# Renews the pictures of the planner's guide (docs/guide.md) and the README's picture.
#   bash scripts/guide-pictures.sh [FOLDER]
# FOLDER is docs/ unless given: the README's picture goes to FOLDER/floor-plan.png, the
# guide's to FOLDER/guide/. The real program runs on a copy of the demo shop made for
# today, under a virtual display, and tools/guide drives it with the pointer and the
# keyboard to each state a section of the guide shows; each picture is cut to its area
# and carries numbered marks at the controls the section's list explains, found by their
# names, so that a changed layout moves the marks with the controls. The copy is dropped
# afterwards. Like scripts/demo.sh it installs what is missing, builds, and starts the
# private PostgreSQL (and leaves it running).
#
# For the tests, which have built everything and run the server themselves:
#   BRONTALO_GUIDE_NO_BUILD=1      the programs in $BRONTALO_BUILD_DIR/bin as they are
#   BRONTALO_GUIDE_DEMO_TEMPLATE   a database with the demo shop's ERP rows to copy
#                                  (instead of loading demo/*.sql)
#   BRONTALO_TEST_PG_HOST, _PORT, _USER, _PASSWORD   the server, as the tests name it
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/pg-settings.sh"

# The pictures, in the order of the guide; each step starts the window afresh, but the
# later ones find the data as the earlier ones left it (a line routed, a job started).
steps=(
    floor-plan          # the README's picture
    overview
    pending
    route-types         # ends by routing the first pending line
    work-a-job          # starts, pauses and edits jobs, before the queue is shown
    queue
    strip
    move-and-reorder
    purchases
    order-detail
    load-forecast
    level-the-load      # skipped, with a message, by a build whose capacity panel has
                        # no "level the load" button
    work-centre-editor
    route-path-editor
    setup
)

out="$(realpath -m "${1:-$root/docs}")"
build="${BRONTALO_BUILD_DIR:-$root/build}"
bin="$build/bin"
release="${BRONTALO_ODOO:-19}"

if [ -z "${BRONTALO_GUIDE_NO_BUILD:-}" ]; then
    bash "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j2 --target brontalo_guide_pictures brontalo_demo_plan
    bash "$root/scripts/pg.sh" start
fi
for tool in xvfb-run convert; do
    command -v "$tool" >/dev/null || { echo "guide pictures: $tool is not installed" >&2; exit 1; }
done

export PGHOST="${BRONTALO_TEST_PG_HOST:-$BRONTALO_PG_HOST}"
export PGPORT="${BRONTALO_TEST_PG_PORT:-$BRONTALO_PG_PORT}"
export PGUSER="${BRONTALO_TEST_PG_USER:-$BRONTALO_PG_USER}"
export PGPASSWORD="${BRONTALO_TEST_PG_PASSWORD:-$BRONTALO_PG_PASSWORD}"
export PGOPTIONS="-c client_min_messages=warning"

# The demo shop of today, in a database and a folder of this run only. The setup
# dialog's picture shows the database's name: "brontalo_guide", unless another run
# holds that name now.
work="$(mktemp -d)"
db=""
server() { psql -q -v ON_ERROR_STOP=1 -d postgres -c "$1"; }
cleanup() {
    [ -z "$db" ] || server "DROP DATABASE IF EXISTS $db WITH (FORCE)" || true
    rm -rf "$work"
}
trap cleanup EXIT
template=""
[ -z "${BRONTALO_GUIDE_DEMO_TEMPLATE:-}" ] || template=" TEMPLATE ${BRONTALO_GUIDE_DEMO_TEMPLATE}"
for name in brontalo_guide "brontalo_guide_$$"; do
    if server "CREATE DATABASE $name$template" 2>/dev/null; then
        db="$name"
        break
    fi
done
[ -n "$db" ] || { echo "guide pictures: no database could be made for the pictures" >&2; exit 1; }
if [ -z "$template" ]; then
    load() { psql -q -v ON_ERROR_STOP=1 -d "$db" -f "$1" >/dev/null; }
    load "$root/demo/erp_schema.sql"
    load "$root/demo/demo_data.sql"
    [ "$release" = 17 ] || load "$root/demo/odoo$release.sql"
fi
mkdir -p "$work/settings" "$work/pictures"
printf '%s\r\n' "$PGHOST" "$PGPORT" "$PGUSER" "$PGPASSWORD" "$db" "1" "" \
    >"$work/settings/brontalo.ini"
"$bin/brontalo_demo_plan" "$work/settings/brontalo.ini" >/dev/null

echo "Making the guide's pictures ..."
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$bin/brontalo_guide_pictures" "$work/settings" "$work/pictures" "${steps[@]}"

# Kept small enough for the repository: a palette of 256 colours, without dithering,
# which the flat artwork and text take without visible loss; without the dates of the
# run, so that a picture that shows the same is the same file.
mkdir -p "$out/guide"
for made in "$work/pictures"/*.png; do
    name="$(basename "$made")"
    if [ "$name" = floor-plan.png ]; then
        target="$out/$name"
    else
        target="$out/guide/$name"
    fi
    convert "$made" -strip -dither None -colors 256 "PNG8:$target"
done
echo "Pictures written to $out/floor-plan.png and $out/guide/"
