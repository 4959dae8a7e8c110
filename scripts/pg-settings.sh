# Settings of the private PostgreSQL cluster that the demo and the tests use.
# Sourced by scripts/pg.sh; the cluster itself lives under /tmp so that the
# postgres system user can reach it wherever the checkout is.
# The port may be chosen with BRONTALO_PG_PORT in the environment (when 54329 is taken);
# a cluster on another port is a cluster of its own, in a folder named after the port.
BRONTALO_PG_PORT="${BRONTALO_PG_PORT:-54329}"
BRONTALO_PG_DIR="/tmp/brontalo-pg-$(id -u)"
[ "$BRONTALO_PG_PORT" = 54329 ] || BRONTALO_PG_DIR="$BRONTALO_PG_DIR-$BRONTALO_PG_PORT"
BRONTALO_PG_HOST=127.0.0.1
BRONTALO_PG_USER=brontalo
BRONTALO_PG_PASSWORD=brontalo-dev
BRONTALO_PG_BIN=/usr/lib/postgresql/15/bin
