; The guardian appears: a gong, and two flutes that call and resolve from Eb to D.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0    3.2  0.4  0.8
i "Metal" 0    3    0.5  147
i "Dum"   0    1    0.9
i "Harp"  0    1    0.8  "3D"
i "Flute" 0    0.3  0.7  "5D"  0 0
i "Flute" 0.3  0.15 0.6  "5F#" 0 0
i "Flute" 0.45 0.15 0.65 "5A"  0 0
i "Tak"   0.3  1    0.5
i "Tak"   0.45 1    0.6

i "Dum"   0.6  1    0.8
i "Harp"  0.6  1    0.8  "3Eb"
i "Harp"  0.63 1    0.7  "4G"
i "Harp"  0.66 1    0.7  "4Bb"
i "Flute" 0.6  0.45 0.75 "5Bb" 0 0
i "Flute" 0.6  0.6  0.4  "5G"  0 0
i "Flute" 1.05 0.15 0.65 "6C#" 0 0
i "Tak"   1.05 1    0.6

i "Dum"   1.2  1    1
i "Zill"  1.2  1    0.8
i "Harp"  1.2  1    0.9  "3D"
i "Harp"  1.23 1    0.7  "4A"
i "Harp"  1.26 1    0.7  "5D"
i "Flute" 1.2  1.1  0.75 "6D"  0 0
i "Flute" 1.2  1.1  0.45 "5F#" 0 0
</CsScore>
</CsoundSynthesizer>
