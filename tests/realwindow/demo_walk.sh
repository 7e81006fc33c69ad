# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The walk through one demo run along the route (route.sh), with the mouse or with the keyboard
# alone (sourced after lib.sh): shared by the real-window walks, the Windows walk and the
# benchmarks. With RW_SHOTS set, every step leaves a screenshot there. A key goes out only once
# its window has the keyboard, so a focus lost after a modal window closes fails the walk.
source "$(dirname "${BASH_SOURCE[0]}")/route.sh"

rw_step=0
rw_step_shot() {
  [ -n "${RW_SHOTS:-}" ] || return 0
  rw_step=$((rw_step + 1))
  rw_shot "$(printf '%02d' "$rw_step")-$1"
}

# The answer to the replay question; a benchmark may replace it to time the next login.
rw_replay_key() { rw_key "$1"; }

# A message box answered with a key, through rw_key or the function named third.
rw_answer_box() {  # step name, key, key function
  local box
  box=$(rw_wait_window "$RW_BOX")
  rw_wait_focus "$box" "message box $1"
  rw_step_shot "$1"
  "${3:-rw_key}" "$2"
  rw_wait_unmapped "$box" "message box $1"
}

# A progress window that must close by itself, up for half a second. The window log has its
# mapping and unmapping whatever the machine's load (the X server queues the events), so it is
# caught every time; watched from before the action that opens it.
rw_watch_progress() { rw_progress_caption=$1 rw_progress_since=$(rw_log_size); }

# The first "map" line after a byte offset of a window with the caption (named so then or while
# mapped), or the first line of another kind for a window id.
rw_progress_line() {  # since, kind, "caption" or "id", value
  rw_log_since "$1" | awk -v kind="$2" -v field="$3" -v want="$4" '
    { caption = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ ?/, "", caption) }
    field == "id" && $2 == kind && $3 == want { print; exit }
    field == "caption" && $2 == "map" { shown[$3] = $0; name[$3] = caption }
    field == "caption" && $2 == "name" { name[$3] = caption }
    field == "caption" && $2 == "unmap" && name[$3] != want { delete shown[$3] }
    field == "caption" && ($3 in shown) && name[$3] == want { print shown[$3]; exit }'
}

# Waits for the progress window to come and go (watched from now if no watch was started); with
# RW_SPANS set, its caption and milliseconds on the screen are added to that file.
rw_await_progress() {  # caption, step name
  local shown= went=
  [ "${rw_progress_caption:-}" = "$1" ] || rw_watch_progress "$1"
  rw_progress_caption=
  rw_progress_shown() { shown=$(rw_progress_line "$rw_progress_since" map caption "$1"); [ -n "$shown" ]; }
  rw_until rw_progress_shown "$1" || rw_fail "progress window '$1' did not appear within ${RW_DEADLINE}s"
  rw_step_shot "$2"
  read -r t_shown _ id _ <<<"$shown"
  rw_progress_went() {
    went=$(rw_progress_line "$rw_progress_since" unmap id "$1")
    [ -n "$went" ] || went=$(rw_progress_line "$rw_progress_since" gone id "$1")
    [ -n "$went" ]
  }
  rw_until rw_progress_went "$id" || rw_fail "progress window '$1' did not go within ${RW_DEADLINE}s"
  [ -z "${RW_SPANS:-}" ] || awk -v caption="$1" -v from="$t_shown" '{ print caption, $1 - from; exit }' <<<"$went" >>"$RW_SPANS"
}

# One run along the route, login to the replay question.
rw_walk() {  # mouse or keys, run name, answer to the replay question, key that presses (keys)
  local mode=$1 run=$2 replay=$3 press=${4:-} step name caption control keys outcomes outcome kind a b id
  local -a list
  for step in "${RW_ROUTE[@]}"; do
    IFS='|' read -r name caption control keys outcomes <<<"$step"
    id=$(rw_wait_window "$caption")
    [ "$mode" = mouse ] || rw_wait_focus "$id" "$run: window '$caption'"
    # The program may still be inside the modal window that just closed (its nested event loop
    # ends after that closing), with this step's control not yet enabled: the program has caught
    # up once it answers a ping after it.
    rw_settle "$id"
    [ "$caption" != "$RW_LOGIN" ] || ! rw_window_mapped "$RW_MAIN" || rw_fail "$run: the main window is visible behind the login"
    rw_step_shot "$run-$name"
    IFS=';' read -ra list <<<"$outcomes"
    for outcome in "${list[@]}"; do
      read -r kind a b <<<"$outcome"
      [ "$kind" != progress ] || rw_watch_progress "$a"
    done
    if [ "$mode" = mouse ]; then
      rw_press "$id" "$caption/$control"
    else
      for a in $keys; do rw_key "${a/#PRESS/$press}"; done
    fi
    for outcome in "${list[@]}"; do
      read -r kind a b <<<"$outcome"
      case $kind in
        gone) rw_wait_unmapped "$id" "$run: window '$caption' after $control" ;;
        window) rw_wait_window "$a" >/dev/null ;;
        progress) rw_await_progress "$a" "$run-$b" ;;
        box) if [ "$b" = REPLAY ]; then rw_answer_box "$run-$a" "$replay" rw_replay_key; else rw_answer_box "$run-$a" "$b"; fi ;;
        *) rw_fail "no outcome $kind on the route" ;;
      esac
    done
  done
}

rw_walk_one_run() { rw_walk mouse "$1" "$2"; }  # run name, answer to the replay question
kb_walk_one_run() { rw_walk keys "$@"; }         # run name, answer, key that presses the cued button
