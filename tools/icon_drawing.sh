# The program's icon, the picture of the web page's favicon.svg (a green window with a
# yellow frame and a white tick on the PC's blue), drawn with ImageMagick; sourced by the
# scripts that draw the icons of the page and of the desktop. Needs convert and bc.

# draw_icon SIZE SCALE FILE: the 16-unit drawing at SCALE pixels a unit, in the middle of a
# SIZE-pixel square of the blue; a pixel's centre is at its whole coordinate in ImageMagick.
draw_icon() {
  size=$1 scale=$2 file=$3
  at() { echo "($size - 16 * $scale) / 2 + $1 * $scale - 0.5" | bc -l; }
  convert -size "${size}x$size" xc:'#0000AA' \
    -fill '#00AA00' -stroke '#FFFF55' -strokewidth "$scale" \
    -draw "rectangle $(at 1.5),$(at 1.5) $(at 14.5),$(at 14.5)" \
    -fill none -stroke '#FFFFFF' -strokewidth "$(echo "1.6 * $scale" | bc -l)" \
    -draw "stroke-linecap square stroke-linejoin round path 'M $(at 4),$(at 8.5) L $(at 6),$(at 11.5) L $(at 10),$(at 3.5)'" \
    -colors 32 -define png:exclude-chunks=date,time -strip "png8:$file"
}
