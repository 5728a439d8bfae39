#!/bin/sh
# Draws the Windows program's icon, the picture of the web page's favicon.svg (a green
# window with a yellow frame and a white tick on the PC's blue), at each size Windows shows
# (16 to 48 pixels for lists and the task bar, 20 and 40 for them at 125 %, 64 to 256 for
# Explorer's larger views), in full colour with an alpha channel, and writes them as one
# .ico file, each picture as PNG: Windows reads PNG at every size since Vista, and the icon
# (inside veldor.exe) is a quarter of its size with bitmaps (7 KB against 31). The frame
# lies on whole pixels at every size, so that it is yellow all round, never a blend with
# its neighbours. The icon is kept in the sources, so a build needs no ImageMagick; run
# this again after a change:
#   sh tools/windows_icon.sh src/platform/windows/veldor.ico
# Needs ImageMagick's convert, icoutils' icotool and bc.
set -eu
output=${1:?usage: windows_icon.sh OUTPUT.ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A coordinate of the 16-unit drawing at a size: scaled, and moved half a pixel, as
# ImageMagick puts a pixel's centre at its whole coordinate.
at() { echo "$1 * $size / 16 - 0.5" | bc -l; }
scaled() { echo "$1 * $size / 16" | bc -l; }
# A whole pixel near a coordinate: rounded down, or to the nearest.
floor() { echo "scale=0; $1 * $size / 16 / 1" | bc; }
nearest() { echo "scale=0; ($1 * $size + 8) / 16" | bc; }

pictures=
for size in 16 20 24 32 40 48 64 96 128 256; do
  # The frame from unit 1 to unit 2 from each edge: its outer edge rounded down, its inner
  # one to the nearest pixel, so that it is a pixel wide at 16 and two at 24.
  outer=$(floor 1)
  inner=$(nearest 2)
  convert -size "${size}x$size" xc:'#0000AA' +antialias \
    -fill '#FFFF55' -draw "rectangle $outer,$outer $((size - 1 - outer)),$((size - 1 - outer))" \
    -fill '#00AA00' -draw "rectangle $inner,$inner $((size - 1 - inner)),$((size - 1 - inner))" \
    -antialias -fill none -stroke '#FFFFFF' -strokewidth "$(scaled 1.6)" \
    -draw "stroke-linecap square stroke-linejoin round path 'M $(at 4),$(at 8.5) L $(at 6),$(at 11.5) L $(at 10),$(at 3.5)'" \
    -define png:exclude-chunks=date,time -strip "png32:$work/$size.png"
  pictures="$pictures --raw=$work/$size.png"
done
# shellcheck disable=SC2086 # one argument for each picture
icotool --create --output="$output" $pictures
