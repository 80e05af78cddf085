# Shared by ./play and ./check, which source it from the top of the project.

missing_packages() {
    local wanted installed
    wanted=$(grep -v -e '^#' -e '^$' packages.txt | sort)
    # shellcheck disable=SC2086
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u || true)
    comm -23 <(echo "$wanted") <(echo "$installed")
}

# Says in one line what it installs. The installer's many lines go to a log, shown only when it fails.
install_missing_packages() {
    local missing as_root=() log=build/install.log
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing ${missing[*]} (the installer's output goes to $log)"
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    mkdir -p build
    if ! {
        "${as_root[@]}" apt-get update -qq &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
                apt-get install -qq --yes --no-install-recommends "${missing[@]}"
    } >"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; the installer's output is above and in $log" >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" --log-level=WARNING
    fi
    cmake --build --preset "$preset" --target "${@:-all}"
}
