# Installs what building (and, with "test", testing) Vinterkort needs on Debian 12.
# Sourced by tools/play.sh and tools/test.sh; only asks apt for packages that are missing.
vk_install() {
    local pkgs="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libstb-dev fonts-noto-core fonts-noto-cjk"
    if [ "$1" = test ]; then
        pkgs="$pkgs libgtest-dev libbenchmark-dev python3 xvfb xauth xdotool x11-utils x11-xserver-utils x11-apps imagemagick clang libclang-rt-14-dev desktop-file-utils appstream"
    fi
    local missing=""
    for p in $pkgs; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}
