#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (only those missing), then
# configures and builds the given preset. Usage: scripts/setup.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-wqy-microhei
  libcairo2-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libstb-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  zenity # the save and open dialogs of the export and import
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
