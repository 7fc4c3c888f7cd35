# Shared by ./play, ./check and ./tool: installs what is missing and builds. Everything it prints goes to stderr.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VARNEL_PRESET:-release}
build=$root/build/$preset

install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -v '^#' "$root/packages.txt")
    if ! command -v apt-get >/dev/null; then
        [ -e "$build/build.ninja" ] ||
            echo "This is not Debian. If the build fails, install your system's versions of: ${wanted[*]}"
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages. As root, run: apt-get install ${missing[*]}"
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # dpkg tells of every package it unpacks and sets up: that is shown only if the install fails.
    local log
    log=$(mktemp)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >"$log" 2>&1 || { cat "$log"; rm -f "$log"; return 1; }
    rm -f "$log"
}

# prepare TARGET...
prepare() {
    install_packages
    [ -e "$build/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$build" --parallel "${VARNEL_JOBS:-$(nproc)}" --target "$@" |
        sed '/^ninja: no work to do/d; /Re-checking globbed directories/d'
} >&2
