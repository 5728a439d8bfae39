#!/bin/sh
# Draws the desktop entry's icon (tools/icon_drawing.sh) edge to edge at the sizes of the
# hicolor theme that are whole multiples of its 16 units, so that every edge falls on a
# pixel's edge, as FOLDER/veldor-SIZE.png; the scalable one is the page's favicon.svg
# itself. The icons are kept in the sources, so a build needs no ImageMagick; run this
# again after a change:
#   sh tools/desktop_icons.sh src/platform/terminal/icons
# Needs ImageMagick's convert and bc.
set -eu
folder=${1:?usage: desktop_icons.sh FOLDER}
. "$(dirname "$0")/icon_drawing.sh"

for size in 16 32 48 64 128 256; do
  draw_icon "$size" $((size / 16)) "$folder/veldor-$size.png"
done
