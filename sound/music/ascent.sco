; Bars 11 to 16: the flute climbs to the high D over G minor and a fuller drum, then winds down.
b 40

i "Ripple" 0  4 0.44 "2G" "3G" "4D" "4Bb"
i "Ripple" 4  4 0.44 "2G" "3G" "4D" "4Bb"
i "Ripple" 8  4 0.44 "3Eb" "3Bb" "4Eb" "4F#"
i "Ripple" 12 4 0.44 "3D" "3A" "4D" "4F#"
i "Ripple" 16 4 0.44 "3Eb" "3Bb" "4Eb" "4G"
i "Ripple" 20 4 0.44 "2A" "3G" "4C#" "4Eb"

i "Rhythm" 0  20 0.38 5 "D-T-ttT-D-ttT-t-"
i "Rhythm" 20 4  0.34 1 "D-T---T-D---tttT"
i "Zill"   0  1  0.16
i "Zill"   8  1  0.14
i "Zill"   16 1  0.12

; The climb
i "Flute" 0     1    0.46 "5G"  -1 0
i "Flute" 1     0.5  0.46 "5A"   0 0
i "Flute" 1.5   0.5  0.48 "5Bb"  0 0
i "Flute" 2     2    0.52 "6D"  -1 0
i "Flute" 4     0.5  0.48 "6C#"  0 0
i "Flute" 4.5   0.25 0.46 "6D"   0 0
i "Flute" 4.75  0.25 0.45 "6C#"  0 0
i "Flute" 5     0.5  0.47 "5Bb"  0 0
i "Flute" 5.5   0.5  0.45 "5A"   0 0
i "Flute" 6     1.5  0.48 "5Bb"  0 0
i "Flute" 8     0.5  0.47 "5Bb"  0 0
i "Flute" 8.5   0.5  0.5  "6C#"  0 0
i "Flute" 9     1.5  0.53 "6Eb" -1 0
i "Flute" 10.5  0.5  0.49 "6D"   0 0
i "Flute" 11    0.5  0.48 "6C#"  0 0
i "Flute" 11.5  0.5  0.46 "5Bb"  0 0
i "Flute" 12    3    0.47 "5A"   0 1

; A falling sequence
i "Flute" 16    0.75 0.47 "5Bb"  3 0
i "Flute" 16.75 0.25 0.42 "5A"   0 0
i "Flute" 17    1    0.44 "5G"   0 0
i "Flute" 18    0.75 0.44 "5A"   1 0
i "Flute" 18.75 0.25 0.4  "5G"   0 0
i "Flute" 19    1    0.42 "5F#"  0 0
i "Flute" 20    0.75 0.41 "5G"   2 0
i "Flute" 20.75 0.25 0.38 "5F#"  0 0
i "Flute" 21    1.5  0.39 "5Eb"  0 0
i "Flute" 22.5  1.25 0.35 "5C#"  1 0
