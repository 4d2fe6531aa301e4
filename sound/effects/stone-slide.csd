; A block is pushed along a groove for a second: lighter and grittier than a door.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.4  0.2  0.6
i "Stone"   0    0.07 0.5  480
i "Grind"   0    1.05 0.9  310 47
i "Crackle" 0.1  0.9  0.15 120 2300
i "Stone"   0.99 0.1  0.5  380
</CsScore>
</CsoundSynthesizer>
