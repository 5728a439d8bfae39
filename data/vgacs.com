#!/bin/sh
# The font driver. On a PC it teaches the display adapter the Czech letters of the
# Kamenický code page; a terminal shows them already, so there is nothing to do.
exit 0
