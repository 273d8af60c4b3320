# Sourced by the packaging tests: installs the build into a private tree under /usr, as a
# distribution would, and removes it at exit. After install_tree, $root is the tree's root.
set -uo pipefail
export LC_ALL=C.UTF-8
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "packaging: $*" >&2; exit 1; }

install_tree() {
  root="$work/root"
  DESTDIR="$root" cmake --install "$1" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
}
