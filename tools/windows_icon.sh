#!/bin/sh
# Draws the Windows program's icon, the picture of the web page's favicon.svg (a green
# window with a yellow frame and a white tick on the PC's blue), at each size Windows shows
# (16 to 48 pixels in 16 colours, as the PC's own, which keeps them a quarter of the size
# of full colour; 256 stored as PNG), and writes them as one .ico file. The icon is
# kept in the sources, so a build needs no ImageMagick; run this again after a change:
#   sh tools/windows_icon.sh src/platform/windows/veldor.ico
# Needs ImageMagick's convert and bc.
set -eu
output=${1:?usage: windows_icon.sh OUTPUT.ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A coordinate of the 16-unit drawing at a size: scaled, and moved half a pixel, as
# ImageMagick puts a pixel's centre at its whole coordinate.
at() { echo "$1 * $size / 16 - 0.5" | bc -l; }
scaled() { echo "$1 * $size / 16" | bc -l; }

pictures=
for size in 16 24 32 48 256; do
  convert -size "${size}x$size" xc:'#0000AA' \
    -fill '#00AA00' -stroke '#FFFF55' -strokewidth "$(scaled 1)" \
    -draw "rectangle $(at 1.5),$(at 1.5) $(at 14.5),$(at 14.5)" \
    -fill none -stroke '#FFFFFF' -strokewidth "$(scaled 1.6)" \
    -draw "stroke-linecap square stroke-linejoin round path 'M $(at 4),$(at 8.5) L $(at 6),$(at 11.5) L $(at 10),$(at 3.5)'" \
    "png32:$work/$size.png"
  [ "$size" -lt 256 ] && convert "$work/$size.png" -alpha off -colors 16 -type Palette "$work/$size.png"
  pictures="$pictures $work/$size.png"
done
# shellcheck disable=SC2086 # one argument for each picture
convert $pictures "$output"
