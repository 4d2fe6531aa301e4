; Bars 1 and 2: the harp alone, with a hint of the theme.
b 0

i "Ripple" 0  4 0.42 "3D" "3A" "4D" "4A"
i "Ripple" 4  4 0.42 "3D" "3A" "4D" "4F#"

; The hint
i "Harp" 2     1    0.45 "5D"
i "Harp" 3     0.5  0.38 "5Eb"
i "Harp" 3.5   0.5  0.42 "5F#"
i "Harp" 4     1.5  0.45 "5Eb"
i "Harp" 5.5   1    0.4  "5D"

i "Zill" 0 1 0.12
i "Tak"  7 1 0.1
i "Tak"  7.5 1 0.16
