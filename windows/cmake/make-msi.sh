#!/bin/sh
# Makes the MSI package with wixl in the folder of its staged files, so that the same
# sources give the same bytes: the product and package codes (drawn by chance otherwise)
# derived from the version and the files, and the package's dates (wixl and msibuild write
# the clock) those of scripts/source-date.
#   make-msi.sh SOURCE-DATE-SCRIPT WXS VERSION OUTPUT
set -eu
source_date=$1
wxs=$2
version=$3
output=$4
digest=$(cat orvanta.exe CZYTAJ.txt orvanta.ico "$wxs" | sha256sum | cut -c1-40)
code() {
    python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.NAMESPACE_URL, sys.argv[1])).upper())' \
        "orvanta:$1:$version:$digest"
}
when=$(date -u -d "@$("$source_date")" '+%Y-%m-%d %H:%M:%S')
TZ=UTC faketime -f "$when" wixl -a x64 -D "Version=$version" -D "ProductCode=$(code product)" \
    -D Program=orvanta.exe -D Readme=CZYTAJ.txt -D Icon=orvanta.ico -o "$output" "$wxs"
# wixl draws the package code (the summary's revision number) by chance whatever the source
# says: written again, with the same summary otherwise.
TZ=UTC faketime -f "$when" msibuild "$output" -s Orvanta Orvanta "x64;1033" "{$(code package)}"
