# The start-up scripts' figures, sourced by bench/startup.sh and
# bench/startup-windows.sh: each launch of the three programs appended one
# line of first-frame-timer's figures to $work/minimal, $work/text and
# $work/dictionary.

# median FILE COLUMN
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# report WHAT COLUMN [goal]: the three medians, and the ratios to the minimal one
report() {
    awk -v what="$1" -v m="$(median "$work/minimal" "$2")" -v t="$(median "$work/text" "$2")" \
        -v d="$(median "$work/dictionary" "$2")" -v goal="${3:-}" 'BEGIN {
        ratio = d / m
        verdict = goal == "" ? "(not a goal)" : ratio <= goal ? "met" : "NOT met"
        printf "  %-26s %9.1f %9.1f %11.1f %7.3f %9.3f  %s\n", what, m, t, d, t / m, ratio, verdict
    }'
}

# heading TITLE: the title, then the columns' names
heading() {
    echo "$1, medians of $launches launches of each, in turn (goal: dictionary / minimal at most 1.25)"
    echo "                               minimal  min.+text  dictionary   ratios: text  dictionary"
}
