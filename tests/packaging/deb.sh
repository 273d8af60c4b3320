#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its name, its dependencies and what it carries,
# runs the unpacked zorvelt-cli, and has lintian report no error.
# Usage: deb.sh <build folder> <source folder>
source "$(dirname "$0")/install_tree.sh"
build="$1"
source_dir="$2"
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
arch="$(dpkg --print-architecture)"
deb="$work/out/zorvelt_1.01_${arch}.deb"
[ -f "$deb" ] || fail "no zorvelt_1.01_${arch}.deb: $(ls "$work/out")"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-liberation2 fonts-dejavu-core libqt6widgets6 libc6; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x failed"
for file in usr/bin/zorvelt usr/bin/zorvelt-cli \
  usr/share/applications/org.example.Zorvelt.desktop \
  usr/share/icons/hicolor/32x32/apps/org.example.Zorvelt.png \
  usr/share/icons/hicolor/128x128/apps/org.example.Zorvelt.png \
  usr/share/metainfo/org.example.Zorvelt.metainfo.xml \
  usr/share/man/man1/zorvelt.1.gz usr/share/man/man1/zorvelt-cli.1.gz \
  usr/share/bash-completion/completions/zorvelt-cli \
  usr/share/doc/zorvelt/copyright usr/share/doc/zorvelt/changelog.gz; do
  [ -f "$unpacked/$file" ] || fail "the package does not carry $file"
done

cli="$unpacked/usr/bin/zorvelt-cli"
[ "$("$cli" --version)" = "zorvelt-cli 1.01" ] || fail "unpacked --version: $("$cli" --version 2>&1)"
[ "$("$cli" 20.3 Телец | head -n 1)" = "Овен - Телец" ] || fail "unpacked pair: $("$cli" 20.3 Телец 2>&1)"
# The package ships no collection file (the texts are inside the binaries); the source tree's is
# the one the binaries were built from.
"$cli" --check "$source_dir/core/data/compatibility.txt" >"$work/check.log" 2>&1 ||
  fail "unpacked --check: $(cat "$work/check.log")"

# Errors fail the test; warnings and notes are shown.
lintian --allow-root --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian reported errors:
$(cat "$work/lintian.log")"
[ -s "$work/lintian.log" ] && cat "$work/lintian.log"
echo "packaging: $(basename "$deb") built, unpacked and run; lintian reported no error"
