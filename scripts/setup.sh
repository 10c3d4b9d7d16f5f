# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=200)
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET DIRECTORY [TARGET...]
build() {
    local preset=$1 directory=$2
    shift 2
    [[ -f $directory/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$directory" --target "${@:-all}"
}
