#!/bin/sh
# The newcomer who reads only the screen plays a new game to a rank on one seed: "follow-check.sh DRIVE RANK SEED".
# A failure keeps the game's folder and says where it is.
drive=$1 rank=$2 seed=$3
folder=$(mktemp -d)
printf 'follow %s\nexpect PlayerInfoButton/RankText RANK %s\n' "$rank" "$rank" > "$folder/script.txt"
"$drive" --seed "$seed" --data-dir "$folder/data" play "$folder/script.txt"
status=$?
if [ $status -eq 0 ]; then
    echo "seed $seed: rank $rank reached"
    rm -rf "$folder"
else
    echo "seed $seed: the save is kept in $folder/data"
fi
exit $status
