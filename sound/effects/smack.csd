; Leather slapped hard against a wall.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.5  0.22 0.55
i "Burst" 0     0.05 0.7  1500 9000
i "Burst" 0.007 0.14 1    550 3600
i "Wood"  0.007 0.06 0.5  480
i "Thud"  0.007 0.13 0.4  160
</CsScore>
</CsoundSynthesizer>
