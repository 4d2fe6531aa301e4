; Bars 3 to 10: the theme, a question that rests on A and an answer that comes home.
b 8

i "Ripple" 0  4 0.38 "3D" "3A" "4D" "4F#"
i "Ripple" 4  4 0.38 "3D" "3A" "4D" "4F#"
i "Ripple" 8  4 0.38 "3Eb" "3Bb" "4Eb" "4G"
i "Ripple" 12 4 0.38 "3D" "3A" "4D" "4F#"
i "Ripple" 16 4 0.38 "3D" "3A" "4D" "4F#"
i "Ripple" 20 4 0.38 "3D" "3Bb" "4D" "4G"
i "Ripple" 24 4 0.38 "3Eb" "3Bb" "4Eb" "4G"
i "Ripple" 28 4 0.38 "3D" "3A" "4D" "4A"

i "Rhythm" 0  16 0.3  4 "D--T--T-"
i "Rhythm" 16 16 0.34 4 "D-tTD-Tt"

; Question
i "Flute" 0     1.5  0.42 "5D"  -1 0
i "Flute" 1.5   0.5  0.4  "5Eb"  0 0
i "Flute" 2     1.5  0.46 "5F#"  0 0
i "Flute" 3.5   0.5  0.42 "5G"   0 0
i "Flute" 4     0.75 0.46 "5F#"  1 0
i "Flute" 4.75  0.25 0.38 "5Eb"  0 0
i "Flute" 5     2.25 0.42 "5D"   0 0
i "Flute" 8     0.5  0.4  "5Eb"  0 0
i "Flute" 8.5   0.5  0.43 "5F#"  0 0
i "Flute" 9     1    0.47 "5G"   0 0
i "Flute" 10    1    0.5  "5Bb" -1 0
i "Flute" 11    0.5  0.46 "5A"   0 0
i "Flute" 11.5  0.5  0.43 "5G"   0 0
i "Flute" 12    3    0.46 "5A"   1 0

; Answer
i "Flute" 16    1.5  0.48 "5A"  -2 0
i "Flute" 17.5  0.5  0.43 "5G"   0 0
i "Flute" 18    1    0.45 "5F#"  1 0
i "Flute" 19    0.5  0.43 "5G"   0 0
i "Flute" 19.5  0.5  0.45 "5A"   0 0
i "Flute" 20    1    0.5  "5Bb"  0 0
i "Flute" 21    0.25 0.44 "5A"   0 0
i "Flute" 21.25 0.25 0.42 "5G"   0 0
i "Flute" 21.5  0.5  0.42 "5F#"  0 0
i "Flute" 22    1.5  0.45 "5G"   0 0
i "Flute" 24    0.75 0.44 "5G"   2 0
i "Flute" 24.75 0.25 0.4  "5F#"  0 0
i "Flute" 25    2    0.42 "5Eb"  0 3
i "Flute" 27    0.5  0.38 "5D"   0 0
i "Flute" 27.5  0.5  0.37 "5C#"  0 0
i "Flute" 28    3    0.4  "5D"   1 0
