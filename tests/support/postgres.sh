#!/bin/sh
# Runs a command beside a PostgreSQL server of its own, made for it from Debian's postgresql
# package and removed afterwards:
#
#   postgres.sh COMMAND [ARGUMENT ...]
#
# The server's cluster is made with initdb in a new temporary folder; it listens on no network
# address at all (listen_addresses=''), only on a Unix socket in that folder, and where a private
# network namespace may be made it runs inside one as well. As root it runs as the unprivileged
# user nobody (PostgreSQL refuses to run as root), otherwise as the current user. Local logins
# are checked by peer authentication: the superuser is named after the user running this
# script; the role tallibox_pw alone logs in with a password (SCRAM), for the tests of ~/.pgpass.
#
# The command finds the server through ZORVADI_TEST_PGHOST (the socket folder),
# ZORVADI_TEST_PGPORT and ZORVADI_TEST_PGUSER (the superuser). Whatever the command does, the
# server is stopped (pg_ctl stop, then its pid) and the folder removed. Where the server cannot
# be made or started, it prints a line starting "SKIP: " with the reason and exits 0.
set -u

if [ "${ZORVADI_PG_IN_NETNS:-}" != 1 ] && command -v unshare >/dev/null 2>&1 && unshare --net true 2>/dev/null; then
    ZORVADI_PG_IN_NETNS=1 exec unshare --net sh "$0" "$@"
fi

bindir=""
for candidate in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
    if [ -x "$candidate/initdb" ] && [ -x "$candidate/pg_ctl" ]; then
        bindir=$candidate
        break
    fi
done
if [ -z "$bindir" ]; then
    echo "SKIP: PostgreSQL's server is not installed (Debian: postgresql; scripts/install-deps.sh installs it)"
    exit 0
fi

superuser=$(id -un)
as_server=""
if [ "$(id -u)" = 0 ]; then
    if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null 2>&1; then
        echo "SKIP: as root the server needs the user nobody and setpriv to run as"
        exit 0
    fi
    as_server="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups --"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/zorvadi-pg.XXXXXX") || { echo "SKIP: cannot make a temporary folder"; exit 0; }
port=5499
server_pid=""
stop() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        $as_server "$bindir/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null 2>&1
        server_pid=$(head -n 1 "$dir/data/postmaster.pid" 2>/dev/null)
        if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
            kill -KILL "$server_pid" 2>/dev/null
        fi
    fi
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

chmod 700 "$dir"
if [ -n "$as_server" ]; then
    chown nobody "$dir"
fi
if ! $as_server "$bindir/initdb" -D "$dir/data" -U "$superuser" -E UTF8 --no-locale \
        --auth-local=peer --auth-host=reject >"$dir/initdb.log" 2>&1; then
    echo "SKIP: initdb failed: $(tail -n 1 "$dir/initdb.log")"
    exit 0
fi
# The password role's line comes first: pg_hba.conf is read from the top.
{
    echo "local all tallibox_pw scram-sha-256"
    echo "local all all peer"
} >"$dir/data/pg_hba.conf"

if ! $as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c port=$port -c fsync=off" \
        start >/dev/null 2>&1; then
    echo "SKIP: the PostgreSQL server did not start: $(tail -n 1 "$dir/server.log" 2>/dev/null)"
    exit 0
fi

ZORVADI_TEST_PGHOST=$dir ZORVADI_TEST_PGPORT=$port ZORVADI_TEST_PGUSER=$superuser "$@"
status=$?
exit $status
