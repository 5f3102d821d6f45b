# What ./run and ./test share. They source it from the top of the project.

# Installs whichever of the packages in packages.txt are missing.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Lumerind needs its equivalents of these Debian packages:"
        printf '  %s\n' "${wanted[@]}"
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query --status "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset. Once it is configured, the build itself notices when that must be done again.
build() {
    if [[ ! build/$1/build.ninja -nt CMakePresets.json ]]; then
        cmake --preset "$1"
    fi
    cmake --build --preset "$1"
}
