#!/usr/bin/env bash
# The save file's reliability suite, run against the built game (build/ or ORVANE_BUILD_DIR):
#   kill trials: a scripted headless play with a save point every few seconds is killed with
#     SIGKILL at a random moment; after each kill the store must pass its integrity check,
#     a launch must read every record without a warning, and neither the launch count nor
#     the unlocked level may go back;
#   damaged records: every record is stored as a text that is not JSON, with a member of the
#     wrong type and with a value out of range; a launch must carry on, keep the old text
#     under <key>.unreadable where the text is not JSON, and name the key in its log.
# Usage: scripts/reliability.sh [TRIALS]   (default 200; prints the figures, non-zero on a fault)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$root/build}"
game="$build/orvane"
trials="${1:-200}"
[[ -x "$game" ]] || { echo "no game binary at $game; build first (scripts/build.sh)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "the sqlite3 command is needed (apt-get install sqlite3)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C ORVANE_NETWORK_COUNTRY= ORVANE_GAME_SERVER= ORVANE_CONNECTION_CHECK_URL=

# Record texts as the store holds them; empty when absent.
stored() { sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$2'" 2>/dev/null; }
number() { sqlite3 "$1/prefs.sqlite3" "SELECT coalesce(json_extract(value, '$3'), 0) FROM prefs WHERE key = '$2'" 2>/dev/null || echo 0; }
launches() { number "$1" Orvane_Application_Version '$.launchCount'; }
unlocked() { number "$1" Orvane_User_Player '$.levelDatas.English.Normal.unlockLevel'; }
# A short launch that reads the records and quits (a save point); its log goes to $2.
check_launch() { "$game" --headless --data-dir "$1" --frames 30 >"$2" 2>&1; }
bad_log() { grep -E "not readable|does not read|out of range|Preference store|values not taken" "$1"; }

# The play: level after level from the home screen, answered right, with a trip to the
# background (a save point) after each win.
play="$work/play.txt"
{
    echo "wait 6"
    for _ in $(seq 1 200); do
        printf 'key enter\nwait 3\nanswer right\nwait 2\nanswer right\nwait 2\nanswer right\nwait 4\n'
        printf 'background\nframes 2\nforeground\nkey enter\nwait 3\n'
    done
} >"$play"

data="$work/data"
lost=0 corrupt=0 unreadable=0 killed=0 finished=0 players=1
check_launch "$data" "$work/first.log"
base_launch=$(launches "$data")
base_level=$(unlocked "$data")
start=$SECONDS
for trial in $(seq 1 "$trials"); do
    "$game" --headless --data-dir "$data" --seed "$trial" --script "$play" >"$work/play.log" 2>&1 &
    pid=$!
    # A random moment from 0 to 1.5 s into the run.
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    ((RANDOM % 2)) && sleep "0.$((RANDOM % 5))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # A run that ended before the kill has already left its status (the kill hit a zombie).
    if (($? == 137)); then ((killed++)); was_killed=1; else ((finished++)); was_killed=0; fi
    integrity=$(sqlite3 "$data/prefs.sqlite3" "PRAGMA integrity_check" 2>&1)
    if [[ "$integrity" != ok ]]; then
        ((corrupt++))
        echo "trial $trial: integrity check says: $integrity" >&2
    fi
    now_launch=$(launches "$data")
    now_level=$(unlocked "$data")
    if ((now_launch < base_launch || now_level < base_level)); then
        ((lost++))
        echo "trial $trial: progress went back (launches $base_launch -> $now_launch, level $base_level -> $now_level)" >&2
    fi
    if ! check_launch "$data" "$work/check.log" || bad_log "$work/check.log" >/dev/null; then
        ((unreadable++))
        echo "trial $trial: the next launch did not read every record:" >&2
        bad_log "$work/check.log" | head -3 >&2
    fi
    base_launch=$(launches "$data")
    base_level=$(unlocked "$data")
    # A play that ran to its end has nothing left to play: the next trial starts a new player.
    if ! ((was_killed)); then
        # The played-through store, with every record, is the one the damaged-record sweep uses.
        rm -rf "$work/played" && mv "$data" "$work/played"
        check_launch "$data" "$work/first.log"
        base_launch=$(launches "$data")
        base_level=$(unlocked "$data")
        ((players++))
    fi
done
echo "kill trials: $trials ($killed killed mid-run, $finished ended first) in $((SECONDS - start)) s;" \
    "lost saves: $lost; corrupted stores: $corrupt; records that did not read: $unreadable;" \
    "players: $players; last player's launches: $base_launch, level: $base_level"

# Damaged records: each key, three kinds of damage.
keys=(Orvane_User_Player Orvane_User_Settings Orvane_User_Strategy Orvane_User_DailyReward Orvane_User_Rate
      Orvane_User_Guide Orvane_User_WinningStreak Orvane_User_Contrast Orvane_User_Other Orvane_User_DailyChallenge
      Orvane_User_DailyTask Orvane_User_leaderboard Orvane_User_Adjust Orvane_User_Rating Orvane_User_Theme
      Orvane_User_Favorite Orvane_Application_Version)
# A short visit that loads more records than a bare launch: a level from home, one answer, back.
visit="$work/visit.txt"
printf 'wait 6\nkey enter\nwait 3\nkey 1\nwait 3\nkey back\nwait 2\nkey back\nwait 2\nbackground\nquit\n' >"$visit"
cases=0 failed=0 unread=0
[[ -d "$work/played" ]] && data="$work/played"
for key in "${keys[@]}"; do
    good=$(stored "$data" "$key")
    [[ -n "$good" ]] || continue
    # The first member of the record, given a value of the wrong type and one out of range.
    member=$(sqlite3 "$data/prefs.sqlite3" "SELECT key FROM json_each((SELECT value FROM prefs WHERE key = '$key')) LIMIT 1")
    for damage in notjson wrongtype outofrange; do
        ((cases++))
        copy="$work/damaged"
        rm -rf "$copy" && cp -r "$data" "$copy"
        case $damage in
            notjson) text='{"'"$member"'":tru' ;;
            wrongtype) text=$(sqlite3 "$copy/prefs.sqlite3" "SELECT json_set(value, '$.\"$member\"', json('{\"x\":[1]}')) FROM prefs WHERE key = '$key'") ;;
            outofrange) text=$(sqlite3 "$copy/prefs.sqlite3" "SELECT json_set(value, '$.\"$member\"', -1e300) FROM prefs WHERE key = '$key'") ;;
        esac
        sqlite3 "$copy/prefs.sqlite3" "UPDATE prefs SET value = '${text//\'/\'\'}' WHERE key = '$key'"
        if ! "$game" --headless --data-dir "$copy" --script "$visit" >"$work/damaged.log" 2>&1; then
            ((failed++)); echo "$key/$damage: the launch failed" >&2; continue
        fi
        if ! grep -q "$key" "$work/damaged.log"; then
            # Records load on first use; one that the visit does not use must stay as stored.
            if [[ "$(stored "$copy" "$key")" == "$text" ]]; then ((unread++)); continue; fi
            ((failed++)); echo "$key/$damage: no log line names the record" >&2
        fi
        if [[ $damage == notjson && "$(stored "$copy" "$key.unreadable")" != "$text" ]]; then
            ((failed++)); echo "$key/$damage: the old text was not kept aside" >&2
        fi
        if [[ $(sqlite3 "$copy/prefs.sqlite3" "PRAGMA integrity_check") != ok ]]; then
            ((failed++)); echo "$key/$damage: the store fails its integrity check" >&2
        fi
    done
done
echo "damaged records: $cases cases, $failed failed, $unread left as stored by a visit that does not use the record"
((lost + corrupt + unreadable + failed == 0))
