#!/bin/sh
# The autoplay's player reaches each rank in its time on one seed: "autoplay-check.sh DRIVE RANK LIMITS SEED", the
# limits being RANK:UNIT:LEAST:MOST, the unit minutes of play or days since the first start.
drive=$1 rank=$2 limits=$3 seed=$4
out=$("$drive" --seed "$seed" autoplay --until-rank "$rank" 2>&1) || { echo "$out"; exit 1; }
echo "$out" | sed "s/^/seed $seed: /"
echo "$out" | awk -v limits="$limits" -v seed="$seed" '
    $1 == "rank" { day[$2] = $4; minutes[$2] = $6 }
    END {
        bad = 0
        n = split(limits, all, " ")
        for (i = 1; i <= n; i++) {
            split(all[i], l, ":")
            r = l[1]
            if (!(r in day)) { print "seed " seed ": rank " r " was never reached"; bad = 1; continue }
            v = l[2] == "minutes" ? minutes[r] : day[r]
            if (v < l[3] || v > l[4]) {
                print "seed " seed ": rank " r " came after " v " " l[2] ", not " l[3] " to " l[4]
                bad = 1
            }
        }
        exit bad
    }'
