#!/bin/sh
# The menu entry of a fresh install starts the real workbench (offscreen, so no display is needed)
# in the user's own working folder, prepared by the launcher; the process itself is watched through
# /proc: its program, its working folder, and that it keeps running.
#   StarterTest.sh CMAKE BOUWMAP BRONMAP
set -eu
cmake=$1 bouw=$2 bron=$3

tmp=$(mktemp -d)
pid=""
opruimen() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap opruimen EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

# A prefix with a space: the menu entry must quote the launcher's path.
prefix="$tmp/de installatie"
"$cmake" --install "$bouw" --prefix "$prefix" >/dev/null
item="$prefix/share/applications/fuzzy-werkbank.desktop"
[ -f "$item" ] || fout "geen menu-item $item"
[ -x "$prefix/bin/fuzzy-werkbank-start" ] || fout "geen starter in $prefix/bin"

# The Exec value as a desktop environment reads it: one quoted argument, escapes undone.
exec_regel=$(grep '^Exec=' "$item") || fout "menu-item zonder Exec"
starter=$(printf '%s\n' "${exec_regel#Exec=}" | sed -e 's/\\\\/\\/g' -e 's/^"\(.*\)"$/\1/' \
    -e 's/\\\([\\"`$]\)/\1/g')
[ "$starter" = "$prefix/bin/fuzzy-werkbank-start" ] ||
    fout "Exec start '$starter', niet de starter van deze installatie"
! grep -q '^Path=' "$item" || fout "menu-item kiest zelf een werkmap: $(grep '^Path=' "$item")"

# Starts the menu entry's command with HOME and the given FUZZY_WERKMAP; checks that the process
# becomes the installed workbench, works in $verwacht and still runs a moment later.
start_menuitem() {  # verwacht [FUZZY_WERKMAP]
    verwacht=$1
    if [ $# -ge 2 ]; then
        env -i HOME="$tmp/thuis" PATH="$PATH" QT_QPA_PLATFORM=offscreen FUZZY_WERKMAP="$2" \
            "$starter" >"$tmp/uit" 2>&1 &
    else
        env -i HOME="$tmp/thuis" PATH="$PATH" QT_QPA_PLATFORM=offscreen "$starter" >"$tmp/uit" 2>&1 &
    fi
    pid=$!
    pogingen=0
    until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/fuzzy-werkbank" ]; do
        kill -0 "$pid" 2>/dev/null || { cat "$tmp/uit" >&2; fout "de starter stopte zonder de werkbank"; }
        pogingen=$((pogingen + 1))
        [ "$pogingen" -lt 300 ] || fout "de werkbank startte niet binnen 30 s"
        sleep 0.1
    done
    [ "$(readlink "/proc/$pid/cwd")" = "$verwacht" ] ||
        fout "werkmap is $(readlink "/proc/$pid/cwd"), verwacht $verwacht"
    sleep 1
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/uit" >&2; fout "de werkbank stopte meteen"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

# 1. A new user: ~/FuzzyWerkbank is made with the template and every example.
mkdir -p "$tmp/thuis"
start_menuitem "$tmp/thuis/FuzzyWerkbank"
cmp -s "$bron/sjabloon.fld" "$tmp/thuis/FuzzyWerkbank/sjabloon.fld" || fout "sjabloon.fld niet gekopieerd"
for voorbeeld in "$bron"/voorbeelden/*.FLB; do
    cmp -s "$voorbeeld" "$tmp/thuis/FuzzyWerkbank/${voorbeeld##*/}" ||
        fout "voorbeeld ${voorbeeld##*/} niet gekopieerd"
done

# 2. The user's own files stay as they are; only what is missing comes back.
printf 'eigen werk' >"$tmp/thuis/FuzzyWerkbank/kas.FLB"
printf 'eigen sjabloon' >"$tmp/thuis/FuzzyWerkbank/sjabloon.fld"
rm "$tmp/thuis/FuzzyWerkbank/kachel.FLB"
start_menuitem "$tmp/thuis/FuzzyWerkbank"
[ "$(cat "$tmp/thuis/FuzzyWerkbank/kas.FLB")" = "eigen werk" ] || fout "kas.FLB van de gebruiker overschreven"
[ "$(cat "$tmp/thuis/FuzzyWerkbank/sjabloon.fld")" = "eigen sjabloon" ] || fout "sjabloon.fld overschreven"
cmp -s "$bron/voorbeelden/kachel.FLB" "$tmp/thuis/FuzzyWerkbank/kachel.FLB" || fout "kachel.FLB niet teruggezet"

# 3. FUZZY_WERKMAP, a new folder with a space in its name, replaces ~/FuzzyWerkbank.
rm -rf "$tmp/thuis/FuzzyWerkbank"
start_menuitem "$tmp/eigen map/werk" "$tmp/eigen map/werk"
[ -f "$tmp/eigen map/werk/sjabloon.fld" ] || fout "FUZZY_WERKMAP kreeg geen sjabloon.fld"
[ ! -e "$tmp/thuis/FuzzyWerkbank" ] || fout "~/FuzzyWerkbank gemaakt terwijl FUZZY_WERKMAP gezet is"

echo "gelukt"
