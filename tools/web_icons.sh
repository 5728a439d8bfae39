#!/bin/sh
# Draws the web app's icons (tools/icon_drawing.sh) as PNG files in the page's folder: 192
# and 512 pixels edge to edge, and a 512-pixel maskable one whose window stands inside the
# middle circle of four fifths of its width, the part every launcher's mask keeps. The icons
# are kept in the sources, so a build needs no ImageMagick; run this again after a change:
#   sh tools/web_icons.sh web/page
# Needs ImageMagick's convert and bc.
set -eu
folder=${1:?usage: web_icons.sh FOLDER}
. "$(dirname "$0")/icon_drawing.sh"

draw_icon 192 12 "$folder/icon-192.png"
draw_icon 512 32 "$folder/icon-512.png"
# The window's corners lie 7 units from the middle: 7 * 20 * sqrt(2) = 198 pixels, inside
# the safe circle's 205.
draw_icon 512 20 "$folder/icon-maskable-512.png"
