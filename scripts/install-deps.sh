#!/usr/bin/env bash
# Installs the Debian packages the client, its tests and its tools build against.
# Idempotent: packages already present are skipped; apt-get update runs once, only
# when something must be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev zlib1g-dev libzip-dev libssl-dev libutf8proc-dev
  libcpp-httplib-dev nlohmann-json3-dev libboost-dev
  libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb
  clang libclang-rt-14-dev ccache
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
