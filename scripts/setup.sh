#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: packages
# already present are skipped, and the package lists are refreshed only once
# per machine (or when a package is missing from them).
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format ccache mold python3
  # script runtime and native modules
  liblua5.1-0-dev lua-cjson-dev lua-bitop-dev libsqlite3-dev
  libprotobuf-dev protobuf-compiler
  # network, web, archives
  libcurl4-openssl-dev libboost-dev libssl-dev openssl libzip-dev liblzma-dev zlib1g-dev
  # formats, command lines, images, fonts, QR
  nlohmann-json3-dev libfmt-dev libcli11-dev libpng-dev libjpeg-dev
  libfreetype-dev fonts-dejavu-core fonts-wqy-microhei libqrencode-dev
  # rich-text markup patterns
  libicu-dev
  # tests and benchmarks
  libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev xz-utils unzip libzbar-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
