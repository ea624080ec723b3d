#!/usr/bin/env bash
# Runs COMMAND beside a PulseAudio server of its own whose only sink is a null sink,
# "vellicor_null", so that a test can play and record the sink's monitor with parec
# without a sound card and without touching the user's server. The server goes when
# COMMAND ends.
#
# usage: with_null_sink.sh COMMAND [ARG...]
set -euo pipefail
runtime=$(mktemp -d "${TMPDIR:-/tmp}/vellicor-pulse.XXXXXX")
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
export PULSE_RUNTIME_PATH="$runtime"
export PULSE_STATE_PATH="$runtime"
export PULSE_SERVER="unix:$runtime/native"
export HOME="$runtime"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit \
  --use-pid-file=no --log-target=stderr --log-level=error \
  -L "module-null-sink sink_name=vellicor_null rate=48000 channels=2" \
  -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
  -L "module-always-sink" &
server_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || { echo "the sound server did not start" >&2; exit 1; }
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "the sound server does not answer" >&2; exit 1; }
pactl set-default-sink vellicor_null
"$@"
