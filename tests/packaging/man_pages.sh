#!/usr/bin/env bash
# The installed manual pages render with no groff warning, and zorvelt-cli(1) documents every
# option zorvelt-cli --help names.
# Usage: man_pages.sh <build folder>
source "$(dirname "$0")/install_tree.sh"
install_tree "$1"
man1="$root/usr/share/man/man1"
for page in zorvelt zorvelt-cli; do
  [ -f "$man1/$page.1.gz" ] || fail "$page.1.gz is not installed in share/man/man1"
  # -k runs preconv, as man does, so the UTF-8 sign names reach groff; -Tutf8 has their glyphs.
  zcat "$man1/$page.1.gz" >"$work/$page.1"
  warnings="$(groff -k -Tutf8 -man -ww -z "$work/$page.1" 2>&1)" || fail "groff failed on $page.1: $warnings"
  [ -z "$warnings" ] || fail "groff warnings in $page.1:
$warnings"
done

rendered="$(groff -k -Tutf8 -man -P-cbou "$work/zorvelt-cli.1" 2>/dev/null)"
options="$("$root/usr/bin/zorvelt-cli" --help | grep -oE '(^|[ |])--?[a-z][a-z-]*' | tr -d ' |' | sort -u)"
[ -n "$options" ] || fail "zorvelt-cli --help names no option"
for option in $options; do
  grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$rendered" || fail "zorvelt-cli(1) does not document $option"
done
for section in "EXIT STATUS" "COLLECTION CHECK" "PARTNERS"; do
  grep -q "^$section" <<<"$rendered" || fail "zorvelt-cli(1) has no $section section"
done
grep -q '^ENVIRONMENT' <<<"$(groff -k -Tutf8 -man -P-cbou "$work/zorvelt.1" 2>/dev/null)" ||
  fail "zorvelt(1) has no ENVIRONMENT section"
echo "packaging: manual pages render cleanly; options documented: $(echo $options)"
