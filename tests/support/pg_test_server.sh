#!/usr/bin/env bash
# A throwaway PostgreSQL server for one test executable, so the PostgreSQL runs need nothing
# running before the test command:
#   pg_test_server.sh start <state file>   initdb into a new temporary folder, the Unix socket in that
#                                          folder, a free port; the state file gets host= and port=
#   pg_test_server.sh stop <state file>    stops the server and removes its folder
#   pg_test_server.sh restart <state file> stops it in immediate mode, as a crash would, and starts it
#                                          again on the same folder and port
# Without the server binaries the state file says missing=<why> and the PostgreSQL runs skip.
# The server refuses to run as root: as root it runs as the postgres user (else nobody).
set -euo pipefail
action=${1:-}
state=${2:-}
[ -n "$action" ] && [ -n "$state" ] || { echo "usage: $0 start|stop|restart <state file>" >&2; exit 2; }

value() { sed -n "s/^$1=//p" "$state" 2>/dev/null | head -n 1; }

as_owner() {
  local owner=$1; shift
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$owner" -- "$@"; else "$@"; fi
}

stop() {
  [ -f "$state" ] || return 0
  local folder bin owner
  folder=$(value host); bin=$(value bin); owner=$(value owner)
  if [ -n "$folder" ] && [ -d "$folder/data" ]; then
    as_owner "${owner:-root}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  case "$folder" in
    */deruriro-pg.*) rm -rf "$folder" ;;
  esac
  rm -f "$state"
}

find_bin() {
  if command -v initdb >/dev/null 2>&1 && command -v pg_ctl >/dev/null 2>&1; then
    dirname "$(command -v initdb)"
    return
  fi
  local d
  for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    if [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ]; then echo "$d"; return; fi
  done
}

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start() {
  stop # a server a cut-short run left behind
  mkdir -p "$(dirname "$state")"
  local bin
  bin=$(find_bin)
  if [ -z "$bin" ]; then
    echo "missing=the PostgreSQL server binaries (initdb, pg_ctl) are not installed" > "$state"
    return 0
  fi
  local owner=root
  if [ "$(id -u)" -eq 0 ]; then
    if id postgres >/dev/null 2>&1; then owner=postgres; else owner=nobody; fi
  fi
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/deruriro-pg.XXXXXX")
  chmod 755 "$folder"
  [ "$owner" = root ] || chown "$owner" "$folder"
  {
    echo "bin=$bin"
    echo "owner=$owner"
    echo "host=$folder"
  } > "$state"
  if ! as_owner "$owner" "$bin/initdb" -D "$folder/data" -U deruriro --auth=trust --encoding=UTF8 --locale=C -N \
      > "$folder/initdb.log" 2>&1; then
    cat "$folder/initdb.log" >&2
    stop
    return 1
  fi
  local port tries=0
  while :; do
    port=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 ))
    if port_free "$port" && [ ! -e "$folder/.s.PGSQL.$port" ]; then break; fi
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "no free port found" >&2; stop; return 1; }
  done
  if ! run_server "$owner" "$bin" "$folder" "$port"; then
    cat "$folder/server.log" >&2 || true
    stop
    return 1
  fi
  {
    echo "port=$port"
    echo "user=deruriro"
  } >> "$state"
}

# Speed over durability: the data lives only as long as the test run (an immediate stop keeps what
# was written, since the machine stays up).
run_server() {
  local owner=$1 bin=$2 folder=$3 port=$4
  as_owner "$owner" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-k $folder -p $port -c listen_addresses='' -c fsync=off -c synchronous_commit=off \
          -c full_page_writes=off -c max_connections=300 -c shared_buffers=32MB -c max_locks_per_transaction=256" \
      start > /dev/null
}

restart() {
  local folder bin owner port
  folder=$(value host); bin=$(value bin); owner=$(value owner); port=$(value port)
  as_owner "$owner" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  run_server "$owner" "$bin" "$folder" "$port"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  restart) restart ;;
  *) echo "usage: $0 start|stop|restart <state file>" >&2; exit 2 ;;
esac
