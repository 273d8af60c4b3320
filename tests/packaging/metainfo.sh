#!/usr/bin/env bash
# The installed AppStream metainfo and desktop entry pass their validators without a warning,
# and the metainfo's launchable names the installed desktop entry.
# Usage: metainfo.sh <build folder>
source "$(dirname "$0")/install_tree.sh"
install_tree "$1"
metainfo="$root/usr/share/metainfo/org.example.Zorvelt.metainfo.xml"
desktop="$root/usr/share/applications/org.example.Zorvelt.desktop"
[ -f "$metainfo" ] || fail "no metainfo in share/metainfo"
[ -f "$desktop" ] || fail "no desktop entry in share/applications"

# appstreamcli exits 0 on pedantic and info notes; errors and warnings fail, and are shown.
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/validate.log")"
# The tree check also joins the metainfo to the desktop entry its launchable names.
appstreamcli validate-tree --no-net "$root/usr" >"$work/tree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
[ "$launchable" = "$(basename "$desktop")" ] || fail "launchable '$launchable' is not the desktop entry"
for binary in zorvelt zorvelt-cli; do
  grep -q "<binary>$binary</binary>" "$metainfo" || fail "metainfo does not provide $binary"
  [ -x "$root/usr/bin/$binary" ] || fail "$binary is not installed"
done
echo "packaging: metainfo and desktop entry valid"
