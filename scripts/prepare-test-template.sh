#!/usr/bin/env bash
# (Re)creates the template databases the tests copy for each test, one pair per Odoo
# release R (16, 17, 18, 19):
#   TEMPLATE_R       the ERP tables of the demo schema in R's shape, without rows
#   TEMPLATE_demo_R  the same with the demo shop's rows (no brontalo tables, no plan)
# Needs the private server (scripts/pg.sh start).
#   scripts/prepare-test-template.sh TEMPLATE   (each build tree passes its own)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
demo="$here/../demo"
source "$here/pg-settings.sh"

export PGHOST="${BRONTALO_TEST_PG_HOST:-$BRONTALO_PG_HOST}"
export PGPORT="${BRONTALO_TEST_PG_PORT:-$BRONTALO_PG_PORT}"
export PGUSER="${BRONTALO_TEST_PG_USER:-$BRONTALO_PG_USER}"
export PGPASSWORD="${BRONTALO_TEST_PG_PASSWORD:-$BRONTALO_PG_PASSWORD}"
export PGOPTIONS="-c client_min_messages=warning"

template="${1:?usage: prepare-test-template.sh TEMPLATE}"

server() { psql -q -v ON_ERROR_STOP=1 -d postgres -c "$1"; }
run() { psql -q -v ON_ERROR_STOP=1 -d "$1" -f "$2" >/dev/null; }
copy() { server "CREATE DATABASE $1 TEMPLATE $2"; }

# Those of an earlier run go first, so that a step that fails leaves none behind for the
# tests to use; so does the single template of runs before there was one per release.
for name in "$template" "$template"_{16,17,18,19} "$template"_demo_{16,17,18,19}; do
    server "DROP DATABASE IF EXISTS $name WITH (FORCE)"
done

# Odoo 17's shape is the one the schema file has; the others are converted from it.
copy "${template}_17" template0
run "${template}_17" "$demo/erp_schema.sql"
copy "${template}_demo_17" "${template}_17"
run "${template}_demo_17" "$demo/demo_data.sql"

# The other releases side by side: each copies the two finished 17 databases.
pids=()
for release in 16 18 19; do
    (
        copy "${template}_$release" "${template}_17"
        run "${template}_$release" "$demo/odoo$release.sql"
        copy "${template}_demo_$release" "${template}_demo_17"
        run "${template}_demo_$release" "$demo/odoo$release.sql"
    ) &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
exit "$failed"
