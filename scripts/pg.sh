#!/usr/bin/env bash
# Starts, stops or checks the private PostgreSQL cluster used by the demo and the tests.
#   scripts/pg.sh start | stop | status
# The cluster listens on 127.0.0.1 only, on a fixed high port (BRONTALO_PG_PORT chooses
# another), with password login, and offers TLS with a self-signed certificate.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=pg-settings.sh
source "$here/pg-settings.sh"

data="$BRONTALO_PG_DIR/data"
log="$BRONTALO_PG_DIR/server.log"

as_postgres() {
    if [ "$(id -un)" = postgres ]; then
        "$@"
    elif [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        sudo -u postgres "$@"
    fi
}

pg_ctl_() { as_postgres "$BRONTALO_PG_BIN/pg_ctl" -D "$data" "$@"; }

running() { [ -f "$data/PG_VERSION" ] && pg_ctl_ status >/dev/null 2>&1; }

init_cluster() {
    [ -f "$data/PG_VERSION" ] && return 0
    rm -rf "$BRONTALO_PG_DIR"
    mkdir -p "$BRONTALO_PG_DIR"
    chown postgres:postgres "$BRONTALO_PG_DIR" 2>/dev/null || true
    local pwfile="$BRONTALO_PG_DIR/pw"
    printf '%s\n' "$BRONTALO_PG_PASSWORD" >"$pwfile"
    chown postgres:postgres "$pwfile" 2>/dev/null || true
    as_postgres "$BRONTALO_PG_BIN/initdb" -D "$data" -U "$BRONTALO_PG_USER" \
        --pwfile="$pwfile" --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
    rm -f "$pwfile"
    cat >>"$data/postgresql.conf" <<CONF
listen_addresses = '$BRONTALO_PG_HOST'
port = $BRONTALO_PG_PORT
unix_socket_directories = '$BRONTALO_PG_DIR'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 60
CONF
}

# Gives the cluster a self-signed certificate and turns TLS on, also for a cluster made
# before it had them. Sets tls_added=1 when it changed anything.
tls_added=0
ensure_tls() {
    if [ ! -s "$data/server.crt" ] || [ ! -s "$data/server.key" ]; then
        if ! command -v openssl >/dev/null; then
            echo "scripts/pg.sh: openssl is needed to make the server's certificate" \
                "(apt-get install openssl)." >&2
            exit 1
        fi
        local out
        if ! out="$(as_postgres sh -c 'umask 077 && exec openssl req -x509 -newkey rsa:2048 \
                -nodes -days 3650 -subj "/CN=$1" -addext "subjectAltName=IP:$1,DNS:localhost" \
                -keyout "$2/server.key" -out "$2/server.crt"' \
                sh "$BRONTALO_PG_HOST" "$data" 2>&1)"; then
            echo "scripts/pg.sh: could not make the server's certificate:" >&2
            echo "$out" >&2
            exit 1
        fi
        chmod 600 "$data/server.key"
        tls_added=1
    fi
    if ! grep -q "^ssl = on" "$data/postgresql.conf"; then
        echo "ssl = on" >>"$data/postgresql.conf"
        tls_added=1
    fi
}

# A running server reads its TLS settings again on reload; it is never restarted here,
# since other test runs may be using it.
reload_for_tls() {
    pg_ctl_ reload >/dev/null
    local i
    for i in $(seq 50); do
        if [ "$(PGPASSWORD="$BRONTALO_PG_PASSWORD" psql -h "$BRONTALO_PG_HOST" \
            -p "$BRONTALO_PG_PORT" -U "$BRONTALO_PG_USER" -d postgres -tAc 'show ssl' \
            2>/dev/null)" = on ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "scripts/pg.sh: the server did not take up its certificate after a reload;" \
        "the end of $log says why:" >&2
    tail -n 5 "$log" >&2
    exit 1
}

port_taken() {
    if command -v ss >/dev/null; then
        [ -n "$(ss -Hltn "sport = :$BRONTALO_PG_PORT" 2>/dev/null)" ]
    else
        (exec 3<>"/dev/tcp/$BRONTALO_PG_HOST/$BRONTALO_PG_PORT") 2>/dev/null
    fi
}

# Says which program holds the port, how to stop it, and how to choose another port.
explain_port_holder() {
    local port="$BRONTALO_PG_PORT" line pid name dir=""
    line="$(ss -Hltnp "sport = :$port" 2>/dev/null | head -n 1 || true)"
    pid="$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")"
    name="$(sed -n 's/.*users:(("\([^"]*\)".*/\1/p' <<<"$line")"
    {
        echo "scripts/pg.sh: port $port is already in use${name:+ by $name}${pid:+ (process $pid)},"
        echo "so the private PostgreSQL server cannot start on it."
        if [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ]; then
            # A PostgreSQL server names its data folder after -D.
            dir="$(tr '\0' '\n' <"/proc/$pid/cmdline" | sed -n '/^-D$/{n;p;q}')"
        fi
        if [[ "$dir" =~ ^/var/lib/postgresql/([^/]+)/([^/]+)$ ]]; then
            echo "It is the system's PostgreSQL cluster ${BASH_REMATCH[1]}/${BASH_REMATCH[2]}; stop it with:"
            echo "    pg_ctlcluster ${BASH_REMATCH[1]} ${BASH_REMATCH[2]} stop"
        elif [ -n "$dir" ]; then
            echo "It is a PostgreSQL server with the data folder $dir; stop it with:"
            echo "    runuser -u postgres -- $(dirname "$(readlink -f "/proc/$pid/exe")")/pg_ctl -D $dir stop"
        elif [ -n "$pid" ]; then
            echo "Stop it with: kill $pid"
        else
            echo "See which program it is with: ss -ltnp 'sport = :$port' (as root)"
        fi
        echo "Or choose another port for the private server, for example:"
        echo "    BRONTALO_PG_PORT=$((port + 1)) bash scripts/test.sh   (or scripts/demo.sh)"
    } >&2
}

if ! [[ "$BRONTALO_PG_PORT" =~ ^[0-9]+$ ]] || [ "$BRONTALO_PG_PORT" -lt 1024 ] ||
    [ "$BRONTALO_PG_PORT" -gt 65535 ]; then
    echo "scripts/pg.sh: BRONTALO_PG_PORT must be a port number from 1024 to 65535," \
        "not \"$BRONTALO_PG_PORT\"." >&2
    exit 2
fi

case "${1:-}" in
start)
    # One start at a time: test runs of several checkouts may start together.
    exec 9>"$BRONTALO_PG_DIR.lock"
    flock 9
    if running; then
        ensure_tls
        [ "$tls_added" = 0 ] || reload_for_tls
        exit 0
    fi
    if port_taken; then
        explain_port_holder
        exit 1
    fi
    init_cluster
    ensure_tls
    # The server must not inherit the lock: it would hold it for as long as it runs, and
    # every later start would wait for it.
    if ! pg_ctl_ -l "$log" -w -t 60 start >/dev/null 2>&1 9>&-; then
        echo "scripts/pg.sh: the private PostgreSQL server did not start on port" \
            "$BRONTALO_PG_PORT; the end of $log says why:" >&2
        tail -n 10 "$log" >&2
        exit 1
    fi
    ;;
stop)
    if [ -f "$data/PG_VERSION" ]; then
        pg_ctl_ -m fast -w stop >/dev/null 2>&1 || true
    fi
    ;;
status)
    pg_ctl_ status
    ;;
*)
    echo "usage: $0 start|stop|status" >&2
    exit 2
    ;;
esac
