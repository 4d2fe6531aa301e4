; A block hits the floor, bounces twice and sheds gravel, all within 600 ms.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    0.95 0.22 0.62
i "Stone"   0    0.18 1    290
i "Thud"    0    0.28 0.6  95
i "Crackle" 0    0.4  0.3  700 1500
i "Stone"   0.17 0.12 0.65 370
i "Thud"    0.17 0.14 0.25 120
i "Stone"   0.28 0.09 0.4  430
i "Scatter" 0.04 0.52 0.35 "Stone" 16 700 2400 0.04
</CsScore>
</CsoundSynthesizer>
