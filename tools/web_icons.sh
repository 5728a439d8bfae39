#!/bin/sh
# Draws the web app's icons, the picture of the page's favicon.svg (a green window with a
# yellow frame and a white tick on the PC's blue), as PNG files in the page's folder: 192
# and 512 pixels edge to edge, and a 512-pixel maskable one whose window stands inside the
# middle circle of four fifths of its width, the part every launcher's mask keeps. The icons
# are kept in the sources, so a build needs no ImageMagick; run this again after a change:
#   sh tools/web_icons.sh web/page
# Needs ImageMagick's convert and bc.
set -eu
folder=${1:?usage: web_icons.sh FOLDER}

# draw SIZE SCALE FILE: the 16-unit drawing at SCALE pixels a unit, in the middle of a
# SIZE-pixel square of the blue; a pixel's centre is at its whole coordinate in ImageMagick.
draw() {
  size=$1 scale=$2 file=$3
  at() { echo "($size - 16 * $scale) / 2 + $1 * $scale - 0.5" | bc -l; }
  convert -size "${size}x$size" xc:'#0000AA' \
    -fill '#00AA00' -stroke '#FFFF55' -strokewidth "$scale" \
    -draw "rectangle $(at 1.5),$(at 1.5) $(at 14.5),$(at 14.5)" \
    -fill none -stroke '#FFFFFF' -strokewidth "$(echo "1.6 * $scale" | bc -l)" \
    -draw "stroke-linecap square stroke-linejoin round path 'M $(at 4),$(at 8.5) L $(at 6),$(at 11.5) L $(at 10),$(at 3.5)'" \
    -colors 32 -define png:exclude-chunks=date,time -strip "png8:$folder/$file"
}

draw 192 12 icon-192.png
draw 512 32 icon-512.png
# The window's corners lie 7 units from the middle: 7 * 20 * sqrt(2) = 198 pixels, inside
# the safe circle's 205.
draw 512 20 icon-maskable-512.png
