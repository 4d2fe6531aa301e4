; A large pot bursts: its hollow note, the crack, and shards that rain down and bounce.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1.3  0.2  0.62
i "Clay"    0    0.14 0.9  390
i "Thud"    0    0.12 0.35 150
i "Burst"   0    0.2  0.6  900 9000
i "Crackle" 0    0.3  0.5  1500 2100
i "Scatter" 0.01 0.55 0.65 "Clay" 34 900 3800 0.1
i "Scatter" 0.2  0.7  0.45 "Clay" 14 700 2600 0.13
</CsScore>
</CsoundSynthesizer>
