#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only
# touches apt when something is missing.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config make git clang-format clang-tidy
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libgmp-dev
  nlohmann-json3-dev libfmt-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libdbus-1-dev
  libfreetype-dev libharfbuzz-dev
  fonts-quicksand
  emscripten chromium nodejs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm comes with some builds of nodejs; Debian packages it apart.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

# The browser tests' one npm package (puppeteer-core: drives the system's chromium, downloads none).
install_web_test_packages() {
  local folder
  folder="$(dirname "$0")/../tests/web"
  if [ ! -d "$folder/node_modules/puppeteer-core" ]; then
    echo "Installing the browser tests' npm packages (tests/web/package-lock.json)"
    # Exactly the locked versions, and no install scripts: nothing fetches a browser.
    (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  install_web_test_packages
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -y
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
install_web_test_packages
