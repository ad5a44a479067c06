#!/bin/sh
# The tour in English on one seed, in a folder of its own: "tour-check.sh DRIVE SEED".
drive=$1 seed=$2
folder=$(mktemp -d)
out=$("$drive" --seed "$seed" --language en tour "$folder/tour" 2>&1)
status=$?
echo "$out" | sed "s/^/seed $seed: /"
[ $status -eq 0 ] && rm -rf "$folder"
exit $status
