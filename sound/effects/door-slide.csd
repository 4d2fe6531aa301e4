; A stone door unlatches, grinds open in 0.8 s and comes to rest. Often only its first 250 ms play.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.5  0.25 0.68
i "Stone"   0    0.14 0.9  330
i "Thud"    0    0.18 0.45 110
i "Grind"   0.02 0.84 0.8  215 34
i "Stone"   0.8  0.2  0.85 240
i "Thud"    0.8  0.35 0.6  85
i "Scatter" 0.84 0.35 0.15 "Stone" 7 1200 2800 0.03
</CsScore>
</CsoundSynthesizer>
