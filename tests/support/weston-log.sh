# Sourced by the tests that read weston's protocol log ($WESTON_LOG, written
# by support/wayland-session and support/weston-on-x): what the game's client
# asked of the compositor.

# The game's client: the one that named its window's application.
game_client() {
    grep -o 'client [^ ]* rq xdg_toplevel@[0-9]*\.set_app_id("cz\.kolvaro\.Kolvaro")' "$WESTON_LOG" \
        | tail -n1 | cut -d' ' -f2
}
# The arguments of each request of the game's client named NAME ("xdg_toplevel.move"), one a line.
request_arguments() { # NAME
    local client
    client=$(game_client)
    [ -n "$client" ] || return 0
    sed -n "s/.*client $client rq ${1%%.*}@[0-9]*\.${1#*.}(\(.*\))$/\1/p" "$WESTON_LOG"
}
requests() { request_arguments "$1" | wc -l; } # NAME: how often the game asked for it
asked_more() { [ "$(requests "$1")" -gt "$2" ]; } # NAME COUNT
