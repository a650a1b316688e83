# Sourced by the tests that drive a real window on an X display: how they
# report, wait, and read the window ($window, an X window id) and its pictures.

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
expect() { # what expected found
    [ "$2" = "$3" ] || fail "$1: expected $2, found $3"
    pass "$1"
}
# Waits up to $wait_seconds (ten unless set) for a command to succeed.
wait_for() {
    for _ in $(seq $((${wait_seconds:-10} * 20))); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

near() { # tolerance a b: a and b differ by at most the tolerance
    [ $(($2 - $3)) -ge "-$1" ] && [ $(($2 - $3)) -le "$1" ]
}
info() { xwininfo -id "$window" | awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2 }'; }
numbers() { echo "$1" | grep -o '[0-9a-fx]\+' | tr '\n' ' '; echo; }
shot() { # file [crop]
    import -window "$window" ${2:+-crop "$2"} +repage "$1"
}
pixel() { # file x y
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
same_pictures() { [ "$(convert "$1" rgb:- | md5sum)" = "$(convert "$2" rgb:- | md5sum)" ]; }
