; A small bronze flap falls shut and rattles.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.5  0.15 0.5
i "Metal" 0     0.08 0.5  1240
i "Metal" 0.04  0.26 0.9  520
i "Wood"  0.04  0.09 0.6  330
i "Burst" 0.04  0.06 0.35 900 6000
i "Metal" 0.115 0.1  0.3  790
i "Metal" 0.16  0.09 0.13 805
</CsScore>
</CsoundSynthesizer>
