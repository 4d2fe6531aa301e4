; The treasure is won: a drum, a harp sweep over two octaves and a bright chord.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0    2.4  0.35 0.78
i "Dum"   0    1    0.7
i "Harp"  0    1    0.7  "4D"
i "Harp"  0.06 1    0.6  "4F#"
i "Harp"  0.12 1    0.6  "4A"
i "Harp"  0.18 1    0.7  "5D"
i "Harp"  0.24 1    0.7  "5F#"
i "Harp"  0.3  1    0.7  "5A"
i "Harp"  0.36 1    0.6  "6C#"
i "Tak"   0.36 1    0.4
i "Dum"   0.48 1    0.8
i "Zill"  0.48 1    0.7
i "Harp"  0.48 1    0.7  "3D"
i "Harp"  0.49 1    0.6  "4A"
i "Harp"  0.5  1    0.7  "5F#"
i "Harp"  0.51 1    0.9  "6D"
i "Flute" 0.48 1    0.55 "6D" -1 0
</CsScore>
</CsoundSynthesizer>
