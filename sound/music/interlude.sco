; Bars 17 to 20: the flute rests, and the harp takes the theme over rolled chords.
b 64

i "Roll" 0  0.3 0.45 "3D"  "3A"  "4F#"
i "Roll" 4  0.3 0.4  "3D"  "3Bb" "4G"
i "Roll" 8  0.3 0.42 "3Eb" "3Bb" "4G"
i "Roll" 12 0.3 0.4  "2A"  "3G"  "4C#"

i "Rhythm" 0 16 0.24 4 "D-----t-"
i "Zill"   0 1  0.14

; The theme
i "Harp" 0     1.5  0.7  "5D"
i "Harp" 1.5   0.5  0.55 "5Eb"
i "Harp" 2     1    0.68 "5F#"
i "Harp" 3     0.5  0.6  "5A"
i "Harp" 3.5   0.5  0.52 "5F#"
i "Harp" 4     0.75 0.7  "5G"
i "Harp" 4.75  0.125 0.45 "5A"
i "Harp" 4.875 0.125 0.45 "5G"
i "Harp" 5     0.5  0.55 "5F#"
i "Harp" 5.5   0.5  0.52 "5Eb"
i "Harp" 6     1    0.62 "5D"
i "Harp" 7     1    0.5  "4Bb"
i "Harp" 8     1    0.66 "5Eb"
i "Harp" 9     0.5  0.58 "5G"
i "Harp" 9.5   1    0.72 "5Bb"
i "Harp" 10.5  0.5  0.56 "5A"
i "Harp" 11    0.5  0.54 "5G"
i "Harp" 11.5  0.5  0.52 "5F#"
i "Harp" 12    1.5  0.62 "5Eb"

; A run that calls the flute back
i "Harp" 14.5  0.25 0.34 "4F#"
i "Harp" 14.75 0.25 0.37 "4G"
i "Harp" 15    0.25 0.4  "4A"
i "Harp" 15.25 0.25 0.43 "4Bb"
i "Harp" 15.5  0.5  0.48 "5C#"
