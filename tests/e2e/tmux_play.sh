#!/usr/bin/env bash
# Plays a real volume program in tmux at 80x25, as a player would, and checks
# what the screen shows.  Usage: tmux_play.sh <program> <scenario>
#   full   start-up, banner, instructions, (answer method), ordering page,
#          a few questions, a quit, end screen, both publisher pages: exit 0
#   q      a lower-case "q" on the first ordering page: exit 0
#   break  SIGINT during a question: "^C" and exit 255
set -euo pipefail

program=$(readlink -f "$1")
scenario=$2
name="qq$$_${scenario}"
work=$(mktemp -d)
socket="$work/tmux.sock"
tm() { tmux -S "$socket" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  tm capture-pane -p -t "$name" >&2 || true
  exit 1
}

screen() { tm capture-pane -p -t "$name"; }

# Waits until the screen shows the text (a fixed string).
await() {
  local text=$1 limit=${2:-20}
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "waited ${limit}s for: $text"
}

# Waits until the screen no longer shows the text.
await_gone() {
  local text=$1 limit=${2:-20}
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    if ! screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "waited ${limit}s for this to go: $text"
}

keys() { tm send-keys -t "$name" "$@"; }

# The program runs under a shell that records its exit code and the terminal's
# modes afterwards, then waits so the last page can be read.
cat >"$work/run.sh" <<RUN
#!/usr/bin/env bash
export SDL_AUDIODRIVER=dummy
echo \$\$ >"$work/shell"
"$program"
echo \$? >"$work/exit"
stty -a >"$work/stty"
printf 'PROMPT\$ '
sleep 30
RUN
chmod +x "$work/run.sh"

tm -f /dev/null new-session -d -s "$name" -x 80 -y 25 "$work/run.sh"
tm set-option -t "$name" status off >/dev/null

await_exit() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    [[ -s "$work/exit" ]] && return 0
    sleep 0.1
  done
  fail "program did not end"
}

expect_exit() {
  await_exit
  local code
  code=$(cat "$work/exit")
  [[ "$code" == "$1" ]] || fail "exit code $code, wanted $1"
  grep -qE '(^| )icanon' "$work/stty" || fail "terminal left without icanon"
  grep -qE '(^| )echo( |$)' "$work/stty" || fail "terminal left without echo"
  # What the shell writes next starts at the left edge, not after the text.
  await 'PROMPT$' 5
  screen | grep -qE '^PROMPT\$' || fail "shell prompt not at the start of a line"
}

# Start-up questions: keep colour and sound.
await "Color or Monochrome (C/M)? C"
keys x
await "Do you want sound ON (Y/N)? Y"
keys x
await "Ombrix Software Production's"
keys x
await "Welcome to Quorblequiz!"
keys x
if [[ "$(basename "$program")" == volume1 ]]; then
  await "CHOOSE THE ANSWER METHOD"
  keys 1
  await "WILL BE REVEALED ON MISSED QUESTIONS"
fi
await "PRESS ANY KEY" 15

case "$scenario" in
  q)
    keys q
    expect_exit 0
    screen | grep -qF "PRESS ANY KEY" || fail "ordering page not left on the screen"
    ;;
  break)
    keys x
    await "Your question:"
    await "Which answer do you choose:"
    # Only this run's program: other runs of the same volume may be going on.
    pid=$(pgrep -P "$(cat "$work/shell")")
    kill -INT "$pid"
    expect_exit 255
    screen | grep -qF "^C" || fail "no ^C on the screen"
    ;;
  full)
    keys x
    await "Your question:"
    for _ in 1 2 3; do
      keys 1
      await "< Press any key to continue. >"
      # The result message in its colours: light green on blue, or red on light grey.
      # (Without UTF-8 the line-drawing set's shifts sit among the colours.)
      coloured=$(tm capture-pane -p -e -t "$name" | tr -d '\016\017')
      grep -qF -e $'\e[92m\e[44m You got it right' -e $'\e[31m\e[47m Wrong, you lost a credit' \
        <<<"$coloured" || fail "result message not in its colours"
      keys x
      await_gone "< Press any key to continue. >"
      await "Which answer do you choose:"
    done
    keys q
    await "Are you sure you want to quit (Y/N)?"
    keys y
    await "< Press any key to end game. >"
    screen | grep -qF "You have not yet finished QUORBLEQUIZ!" || fail "no early-end heading"
    screen | grep -qF "points, your rank is" || fail "no rank line"
    keys x
    await "PRESS ANY KEY"
    keys x
    await "Have a nice day,"
    expect_exit 0
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $(basename "$program") $scenario"
