#!/bin/bash
# Lays out the parser tree beside the program: OUTDIR/Sp/bin/nsgmls, a link to
# the installed onsgmls, and OUTDIR/Sp/pubtext/, our catalogs plus the SGML
# declarations of the six validation profiles as links into w3c-sgml-lib.
# Runs at every build and at install time, so it only (re)places what it owns.
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
w3c=/usr/share/xml/w3c-sgml-lib/schema/dtd

fail() {
    echo "make-sp-tree: $*" >&2
    exit 1
}

onsgmls=$(command -v onsgmls || true)
[ -n "$onsgmls" ] || fail "onsgmls not found on PATH; install Debian's opensp package"
for f in sgml.dcl xml.dcl sgml.dtd xml.dtd; do
    [ -f "$w3c/$f" ] || fail "$w3c/$f missing; install Debian's w3c-sgml-lib package"
done

# Every DTD, module and entity set our catalogs name must be installed, or a
# document would silently fall through to the system catalogs or the network.
for cat in "$here"/pubtext/html-dtds.soc "$here"/pubtext/xhtml-dtds.soc; do
    while read -r rel; do
        [ -f "$w3c/$rel" ] || fail "$w3c/$rel (named in $(basename "$cat")) missing"
    done < <(grep -E '^(PUBLIC|SYSTEM) ' "$cat" | sed -E 's/.*"([^"]*)"[[:space:]]*$/\1/' | sort -u)
done

mkdir -p "$out/Sp/bin" "$out/Sp/pubtext"
ln -sfn "$onsgmls" "$out/Sp/bin/nsgmls"

for f in "$here"/pubtext/*; do
    cp -f "$f" "$out/Sp/pubtext/"
done

# HTML 2.0's web addresses as the library's catalog maps them (each SYSTEM entry there puts
# its file name on the next line).
ietf=$(awk '/^SYSTEM "http:[^"]*\/MarkUp\// { id = $2; next }
            id != "" && /"IETF\// { print "SYSTEM " id " " $1; id = "" }' "$w3c/sgml.soc")
[ -n "$ietf" ] || fail "$w3c/sgml.soc names no HTML 2.0 web addresses"
printf '%s\n' "$ietf" >> "$out/Sp/pubtext/html-dtds.soc"

# The declarations stay the library's own files; only their names are ours.
ln -sfn "$w3c/sgml.dcl" "$out/Sp/pubtext/html.dcl"
ln -sfn "$w3c/sgml.dcl" "$out/Sp/pubtext/html32.dcl"
ln -sfn "$w3c/sgml.dcl" "$out/Sp/pubtext/html4.dcl"
ln -sfn "$w3c/xml.dcl" "$out/Sp/pubtext/xhtml1.dcl"
