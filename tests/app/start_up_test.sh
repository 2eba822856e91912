# An installed game starts from anywhere, and what stops a start is said in one line and in a box on the display.
source "$(dirname "$0")/desktop.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
penny=$scratch/prefix/bin/penny
content=$scratch/prefix/share/penny/content
cd /

"$penny" --version | grep -q '^penny [0-9]' || fail "no version"
start --scene Lobby
quit

refuses_unseen 'no display' env -u DISPLAY XDG_DATA_HOME="$scratch/xdg" "$penny"
grep -q 'no display' "$scratch/xdg/penny/penny.log" || fail "nothing was logged in the default data folder"
refuses 'cannot write to' "$penny" --data-dir "$data/penny.log/below"
refuses "unknown scene 'Lobbby'; did you mean 'Lobby'" "$penny" --data-dir "$data" --scene Lobbby

printf 'ads:\n  crossPromotion: perhaps\n' >"$data/settings.yaml"
refuses "$data/settings.yaml:2: setting 'ads.crossPromotion'" "$penny" --data-dir "$data"
rm "$data/settings.yaml"
grep -q "ads.crossPromotion" "$data/penny.log" || fail "the fault is not in the log"
grep -q "unknown scene 'Lobbby'" "$data/penny.log.previous" || fail "the log of the run before is gone"

printf 'logo:\n  use: nothing\n' >"$content/scenes/Splash.yaml"
refuses "Splash.yaml:2: unknown file" "$penny" --data-dir "$data"
rm -r "$content"
refuses 'content is missing' "$penny" --data-dir "$data"
