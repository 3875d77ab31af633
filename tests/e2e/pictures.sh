# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures a picture as the window shows it at a device pixel ratio against
# references ImageMagick makes from the picture files: the denser rendering
# reduced to the shown pixels by area averaging (-scale: each result pixel
# the mean of the source pixels it covers, weighted by the area covered;
# -filter box -resize samples a box of fixed width around each pixel's
# centre instead, which is no area average when the factor is not whole),
# and the 96-dpi picture enlarged. Sourced by the scenarios; needs RATIO,
# WIN_X and WIN_Y (the client area's corner in the screenshot, in device
# pixels).

PICTURES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../resources" && pwd)

# The rendering a screen of RATIO is drawn from: the smallest at least as dense.
rendering_scale() { awk -v r="$RATIO" 'BEGIN { print (r <= 1 ? 1 : r <= 2 ? 2 : 3) }'; }

# mean_difference A B: the mean difference of a channel, 0 to 255.
mean_difference() { compare -metric MAE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/' | awk '{ printf "%.3f", $1 * 255 }'; }
# largest_difference A B: the largest difference of a channel, 0 to 255.
largest_difference() { compare -metric PAE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/' | awk '{ printf "%d", $1 * 255 + 0.5 }'; }
# gradient_energy IMAGE: the mean squared step between neighbouring pixels'
# lightness, across and down; enlarging spreads a step over several pixels.
gradient_energy() {
    local across down
    across=$(convert "$1" -colorspace Gray \( +clone -crop +1+0 +repage \) -crop -1+0 +repage \
        -compose difference -composite -evaluate Pow 2 -format '%[fx:mean]' info:)
    down=$(convert "$1" -colorspace Gray \( +clone -crop +0+1 +repage \) -crop +0-1 +repage \
        -compose difference -composite -evaluate Pow 2 -format '%[fx:mean]' info:)
    awk -v a="$across" -v d="$down" 'BEGIN { printf "%.1f", (a + d) * 65025 }'
}
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# check_picture SHOT NAME X Y W H: the picture NAME shown with its top-left
# at client X, Y (layout pixels), measured over W x H layout pixels (whole
# device pixels at RATIO).
check_picture() {
    local shot=$1 name=$2 x=$3 y=$4 w=$5 h=$6 scale
    scale=$(rendering_scale)
    local dw dh dx dy
    read -r dw dh dx dy < <(awk -v r="$RATIO" -v w="$w" -v h="$h" -v x="$x" -v y="$y" \
        'BEGIN { printf "%d %d %d %d\n", w * r + 0.5, h * r + 0.5, x * r + 0.5, y * r + 0.5 }')
    local shown=$TMP_DIR/$name-shown.png reference=$TMP_DIR/$name-reference.png enlarged=$TMP_DIR/$name-enlarged.png
    local file=$PICTURES/$name.jpg
    [[ $scale == 1 ]] || file=$PICTURES/$name@${scale}x.jpg
    convert "$shot" -crop "${dw}x$dh+$((WIN_X + dx))+$((WIN_Y + dy))" +repage "$shown"
    convert "$file" -crop "$((w * scale))x$((h * scale))+0+0" +repage -scale "${dw}x$dh!" "$reference"
    convert "$PICTURES/$name.jpg" -crop "${w}x$h+0+0" +repage -filter Triangle -resize "${dw}x$dh!" "$enlarged"
    local own own_largest blurred sharp blur
    own=$(mean_difference "$shown" "$reference")
    own_largest=$(largest_difference "$shown" "$reference")
    blurred=$(mean_difference "$shown" "$enlarged")
    sharp=$(gradient_energy "$shown")
    blur=$(gradient_energy "$enlarged")
    log "     [$SCENARIO] $name at $RATIO: against the ${scale}x rendering reduced mean $own largest $own_largest;" \
        "against the 1x enlarged mean $blurred; gradient energy $sharp, of the 1x enlarged $blur"
    # JPEG decoders and rounding differ by a step or two, never more.
    check "$name is its ${scale}x rendering reduced to the screen's pixels" "mean $own, largest $own_largest" \
        eval "below $own 0.5 && test $own_largest -le 4"
    if [[ $scale != 1 ]]; then
        check "$name is not the 1x picture enlarged" "mean $blurred against $own" \
            at_least "$blurred" "$(awk -v o="$own" 'BEGIN { print 4 * o + 0.5 }')"
        check "$name is sharper than the 1x picture enlarged" "gradient energy $sharp against $blur" \
            at_least "$sharp" "$(awk -v b="$blur" 'BEGIN { print 1.15 * b }')"
    fi
}
