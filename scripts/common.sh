# What the scripts share. It is sourced, and leaves the working directory alone.
# shellcheck shell=bash
set -euo pipefail

root=$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")

# How many processes the scripts run side by side: AVG_JOBS, or one a core. cmake --build passes it on to ninja;
# without it, a build keeps ninja's own count, or the CMAKE_BUILD_PARALLEL_LEVEL that is set.
job_count=${AVG_JOBS:-$(nproc)}
[[ $job_count =~ ^[1-9][0-9]*$ ]] || { echo "AVG_JOBS must be a count above 0, not '$job_count'" >&2 && exit 2; }
if [[ -n ${AVG_JOBS:-} ]]; then export CMAKE_BUILD_PARALLEL_LEVEL=$AVG_JOBS; fi

# Installs what is missing of one group of packages.txt; without apt, it only names the packages.
install_packages() {
    local packages package missing=() as_root=()
    mapfile -t packages < <(awk -v group="[$1]" '/^# \[/ { wanted = $2 == group } wanted && /^[a-z]/' \
        "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null; then
        echo "This needs what Debian calls: ${packages[*]}"
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source need not stop the installation, which reports what it cannot find.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
} >&2

# Runs a command, and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) && return
    echo "$output" >&2
    return 1
}

# Makes build/PRESET ready for building.
configure() {
    install_packages build
    quietly cmake -S "$root" --preset "$1"
}
