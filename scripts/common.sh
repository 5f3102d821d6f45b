# What ./run and ./test share. They source it from the top of the project.

# The packages that the lists given name, one a line, with their comments left out.
packages_of() {
    grep -hEv '^(#|$)' "$@"
}

# Runs a command as root, through sudo unless this is root.
as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs whichever of the packages in the lists given are missing.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(packages_of "$@")

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Lumerind needs its equivalents of these Debian packages:"
        printf '  %s\n' "${wanted[@]}"
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query --status "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "As root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    echo "Installing the missing packages: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Brings the installed packages of the lists given to the newest that apt offers, and with them the headers
# that come with the compiler, which no list names: what a machine installed last month is what a new one
# would get today. Nothing else is upgraded, and nothing missing is installed.
upgrade_packages() {
    local wanted
    mapfile -t wanted < <(packages_of "$@")
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends --only-upgrade \
        "${wanted[@]}" libc6-dev linux-libc-dev libstdc++-12-dev
}

# Builds a CMake preset. Once it is configured, the build itself notices when that must be done again.
build() {
    if [[ ! build/$1/build.ninja -nt CMakePresets.json ]]; then
        cmake --preset "$1"
    fi
    cmake --build --preset "$1"
}
