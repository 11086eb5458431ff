# Shared by the scripts beside it: installing packages and building a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkg-config libsdl1.2-dev libsdl-image1.2-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev netpbm)

# Installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds a preset, leaving standard output and the current directory alone.
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" >&2
)
