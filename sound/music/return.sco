; Bars 21 to 24: the theme once more, ornamented, settling on the D from which the loop starts.
b 80

i "Ripple" 0  4 0.38 "3D" "3A" "4D" "4F#"
i "Ripple" 4  4 0.38 "3D" "3Bb" "4D" "4G"
i "Ripple" 8  4 0.38 "3Eb" "3Bb" "4Eb" "4G"
i "Ripple" 12 4 0.38 "3D" "3A" "4D" "4A"

i "Rhythm" 0  12 0.32 3 "D-tTD-T-"
i "Rhythm" 12 4  0.24 1 "D-----t-"

; Farewell
i "Flute" 0     1.25 0.43 "5D"  -1 0
i "Flute" 1.25  0.25 0.37 "5C#"  0 0
i "Flute" 1.5   0.25 0.39 "5D"   0 0
i "Flute" 1.75  0.25 0.41 "5Eb"  0 0
i "Flute" 2     1.5  0.46 "5F#"  1 0
i "Flute" 3.5   0.5  0.45 "5A"   0 0
i "Flute" 4     0.75 0.46 "5G"   2 0
i "Flute" 4.75  0.25 0.4  "5F#"  0 0
i "Flute" 5     0.5  0.41 "5Eb"  0 0
i "Flute" 5.5   0.5  0.4  "5D"   0 0
i "Flute" 6     1.5  0.42 "4Bb"  0 0
i "Flute" 8     0.5  0.39 "4Bb"  0 0
i "Flute" 8.5   0.5  0.4  "5C#"  0 0
i "Flute" 9     2    0.42 "5Eb"  0 3
i "Flute" 11    0.5  0.38 "5D"   0 0
i "Flute" 11.5  0.5  0.36 "5C#"  0 0
i "Flute" 12    3.5  0.38 "5D"   1 0
