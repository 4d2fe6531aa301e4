; A thick tome shuts: the pages rush together and the cover claps.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0     0.5  0.18 0.55
i "Whoosh"  0     0.09 0.25 700 2000 0.05 1.2
i "Crackle" 0     0.06 0.15 700 2600
i "Burst"   0.055 0.13 1    280 2200
i "Wood"    0.055 0.09 0.6  310
i "Thud"    0.055 0.2  0.55 120
</CsScore>
</CsoundSynthesizer>
