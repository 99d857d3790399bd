#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    clang lld libclang-rt-14-dev  # the compiler (GCC 12 miscompiles routines), its linker, sanitizers, libFuzzer
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libssl-dev libzip-dev libcpp-httplib-dev uuid-dev libcurl4-openssl-dev
    libbullet-dev librecast-dev liblz4-dev libspdlog-dev libcli11-dev libicu-dev
    openssl  # the tests check the purchase file against the standard tool
    chromium chromium-driver  # the browser test renders the play-test log headless
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# The package lists may be absent on a fresh machine; update once, then retry.
if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
