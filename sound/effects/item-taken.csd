; A thing is lifted off the floor: a brush of sand and two rising plucks.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"   0    0.7  0.2  0.6
i "Wood"   0    0.05 0.4  880
i "Whoosh" 0    0.16 0.1  1500 4200 0.05 0.8
i "Harp"   0    1    0.7  "5A"
i "Harp"   0.07 1    0.9  "6D"
i "Glass"  0.07 0.4  0.12 2349
</CsScore>
</CsoundSynthesizer>
