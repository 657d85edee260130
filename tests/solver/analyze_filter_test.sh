#!/usr/bin/env bash
# tavi-analyze as a filter: each pattern is answered before the next one is
# sent, a line of 100 MB without a newline is refused in little memory, and a
# reader that goes away ends it quietly.
# usage: analyze_filter_test.sh TAVI_ANALYZE
set -euo pipefail

analyze=$1
work=$(mktemp -d)
tool_pid=
cleanup() {
  [[ -n $tool_pid ]] && kill "$tool_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

blue=0000000000000000000000000
corner=1000000000000000000000000

# A conversation: the second pattern is only written once the first answer
# has been read, so a tool that waits for more input before answering never
# gets it. The bound only keeps such a tool from hanging the test.
mkfifo "$work/in" "$work/out"
"$analyze" <"$work/in" >"$work/out" 2>"$work/err" &
tool_pid=$!
exec 3>"$work/in" 4<"$work/out"
echo "$blue" >&3
read -r -t 30 first <&4 || fail "no answer to the first pattern while the input stayed open"
[[ $first == "- | "* ]] || fail "first answer: $first"
echo "$corner" >&3
read -r -t 30 second <&4 || fail "no answer to the second pattern"
[[ $second == none ]] || fail "second answer: $second"
exec 3>&-
status=0
wait "$tool_pid" || status=$?
tool_pid=
exec 4<&-
((status == 0)) || fail "the conversation ended with status $status: $(cat "$work/err")"

# 100 MB on one line with no newline: refused, naming its length, without
# holding it. The bound is far below the line's size and far above what the
# tool needs, even under the sanitizers.
status=0
head -c 100000000 /dev/zero | tr '\0' '1' |
  /usr/bin/time -f '%M' -o "$work/peak" "$analyze" >"$work/long.out" 2>"$work/long.err" || status=$?
((status == 2)) || fail "a 100 MB line ended with status $status"
grep -q 'line 1: expected 25 characters .*, got 100000000$' "$work/long.err" || fail "stderr: $(cat "$work/long.err")"
peak=$(tail -1 "$work/peak")
((peak < 64 * 1024)) || fail "reading a 100 MB line took $peak KiB at its peak"
echo "a 100 MB line: refused at a peak of $peak KiB"

# A reader that stops early ends the tool by SIGPIPE, with nothing said.
statuses=$(yes "$blue" | head -c 50000000 | "$analyze" 2>"$work/pipe.err" | head -c 10 >/dev/null; echo "${PIPESTATUS[2]}")
((statuses == 141)) || fail "a closed output ended the tool with status $statuses"
[[ ! -s $work/pipe.err ]] || fail "a closed output was reported: $(cat "$work/pipe.err")"
echo "filter: answers as it reads, in little memory, quiet on a closed pipe"
