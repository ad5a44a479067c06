#!/bin/sh
# Runs a check on COUNT seeds drawn afresh at each run, or on those that OSTREL_SEEDS lists ("17 4021") to reproduce a
# failure: "on-seeds.sh COUNT CHECK ARGS...", each seed given to the check as its last argument. The seeds are printed
# on the first line, and each failure names its seed.
count=$1
shift
seeds=${OSTREL_SEEDS:-$(od -An -N$((4 * count)) -tu4 /dev/urandom)}
echo "seeds:" $seeds
failed=0
for seed in $seeds; do
    if ! out=$("$@" "$seed" 2>&1); then
        echo "$out"
        echo "FAILED on seed $seed (OSTREL_SEEDS=$seed to play it again)"
        failed=1
    else
        echo "$out"
    fi
done
exit $failed
