#!/bin/sh
# czytaj-windows.sh IN OUT: the read-me as Windows' Notepad reads it on every system,
# UTF-8 with a byte-order mark and CRLF line ends.
set -e
printf '\357\273\277' > "$2"
sed 's/$/\r/' "$1" >> "$2"
