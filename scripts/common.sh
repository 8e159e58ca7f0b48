# Shared by the commands in this folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# install_packages [EXTRA...]: installs what is missing of packages.txt and the extras.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian; assuming that the libraries of scripts/packages.txt are installed"
        return
    fi
    for package in "${wanted[@]}" "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "install these packages as root, then try again: ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${#missing[@]} packages: ${missing[*]}"
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures the preset once, then builds the targets, or everything.
build() {
    local preset=$1 folder=$root/build-$1
    shift
    [[ $preset != release ]] || folder=$root/build
    if [[ ! -f $folder/build.ninja ]]; then
        say "Configuring the $preset build"
        cmake -S "$root" --preset "$preset" -DORVALIN_WERROR="${CI:-OFF}" --log-level=WARNING >/dev/null
        say "Building; the first time takes a few minutes"
    fi
    cmake --build "$folder" ${1:+--target "$@"} >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    say "Running the tests of the $1 build"
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)" "${@:2}")
}
