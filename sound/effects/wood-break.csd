; An axe bites, the plank splinters and snaps, and its halves clatter down.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.05 0.18 0.58
i "Wood"    0    0.1  0.9  410
i "Thud"    0    0.12 0.4  135
i "Crackle" 0    0.14 0.7  800 1100
i "Burst"   0.09 0.08 0.8  900 8000
i "Wood"    0.09 0.16 0.9  260
i "Crackle" 0.09 0.32 0.7  650 1600
i "Scatter" 0.34 0.38 0.6  "Wood" 7 280 820 0.12
</CsScore>
</CsoundSynthesizer>
