#!/usr/bin/env bash
# Damages the shipped data one way at a time, in a copy made of links, and sees that the launch stops at once with one
# line naming the file and what is wrong in it, rather than crashing or running on silently wrong data.
#
#     damaged_data.sh PLAYTEST
set -euo pipefail

readonly playtest=$(realpath "$1")
readonly data=$(realpath "$(dirname "$playtest")/../share/emberwake")
# Beside the data, as links work only within one file system.
readonly root=$(mktemp -d -p "$(dirname "$(dirname "$data")")")
readonly copy=$root/share/emberwake
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/bin" "$root/share"
ln "$playtest" "$root/bin/playtest"

failures=0
case_name=

fail() {
    echo "damaged_data: $case_name: $1" >&2
    failures=$((failures + 1))
}

# Gives the file new contents from a command that reads the old ones, never touching the linked original.
rewrite() {
    local file=$copy/$1
    shift
    "$@" <"$data/${file#"$copy/"}" >"$file.new"
    mv -f "$file.new" "$file"
}

sed_file() { rewrite "$1" sed -E "$2"; }
cut_in_half() { rewrite "$1" head -c $(($(stat -c %s "$data/$1") / 2)); }
# Overwrites `count` bytes at `offset` with zeros, or with random bytes to the end.
zero_bytes() { rewrite "$1" perl -0777 -pe "substr(\$_, $2, $3) = \"\\0\" x $3"; }
noise_body() { rewrite "$1" perl -0777 -pe 'srand(7); substr($_, 44) = join "", map { chr int rand 256 } 45 .. length'; }

# A launch on the damaged copy must fail with one line that holds each of the expected words.
expect_stop() {
    local output status=0
    output=$(echo "wait 1" | "$root/bin/playtest" - 2>&1) || status=$?
    if [ $status = 0 ]; then
        fail "the game started"
    elif [ "$(wc -l <<<"$output")" != 1 ]; then
        fail "expected one line, got: $output"
    else
        [ -z "${SHOW:-}" ] || echo "$case_name: $output"
        for word in "$@"; do [[ $output == *"$word"* ]] || fail "\"$word\" is missing from: $output"; done
    fi
}

check() {
    case_name=$1
    shift
    rm -rf "$copy"
    cp -al "$data" "$copy"
    "$@"
}

check "a drop table gone" rm "$copy/Drop/Level7.json"
expect_stop Drop/Level7.json
check "a level cut short" cut_in_half Campaign/Level3.json
expect_stop Campaign/Level3.json
check "the wheel cut short" cut_in_half tables/lucky_wheel.json
expect_stop lucky_wheel.json
check "an enemy that heals" sed_file tables/enemies/e1.json '0,/"damage": [0-9]+/s//"damage": -32/'
expect_stop e1.json damage
check "a weapon without attack" sed_file tables/gear.json '0,/"baseAttack": [0-9]+/s//"baseAttack": 0/'
expect_stop gear.json baseAttack
check "a level that takes experience" sed_file Exp/exp.json 's/\[160,/[-160,/'
expect_stop exp.json
check "a boss without health" sed_file tables/bosses/b1.json '0,/"baseHP": [0-9]+/s//"baseHP": -1/'
expect_stop b1.json baseHP
check "a rig cut short" cut_in_half heroes/yi/yi.rig.json
expect_stop yi.rig.json
check "a negative texel size" sed_file effects/shapes.atlas 's/"texels":\[179,179\]/"texels":[-179,179]/'
expect_stop shapes.atlas texels
check "a huge texel size" sed_file effects/shapes.atlas 's/"texels":\[179,179\]/"texels":[1790000000,179]/'
expect_stop shapes.atlas texels
check "swapped texel sizes" sed_file effects/shapes.atlas 's/"texels":\[90,67\]/"texels":[67,90]/'
expect_stop shapes.atlas beam
check "texels cut short" cut_in_half effects/shapes.texels
expect_stop shapes.texels
check "a sound with no channels" zero_bytes sounds/wind.wav 22 2
expect_stop wind.wav channels
check "a sound of noise" noise_body sounds/wind.wav
expect_stop wind.wav noise
check "music cut short" cut_in_half music/HomeMusic.wav
expect_stop HomeMusic.wav
check "a font cut in half" cut_in_half fonts/RobotoCondensed-Regular.ttf
expect_stop RobotoCondensed-Regular.ttf

# And the whole copy, undamaged, starts.
check "no damage" true
echo "wait 1" | "$root/bin/playtest" - >/dev/null || fail "the undamaged copy did not start"

[ $failures = 0 ] || exit 1
echo "Every kind of damage stopped the launch with one line naming it."
