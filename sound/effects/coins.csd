; A handful of coins drops on to a heap; the last one bounces to rest.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    1    0.15 0.55
i "Metal"   0    0.35 0.8  2480
i "Burst"   0    0.06 0.2  500 2500
i "Scatter" 0.02 0.42 0.75 "Metal" 17 2000 4300 0.28
i "Metal"   0.48 0.2  0.3  2930
i "Metal"   0.57 0.2  0.22 2930
i "Metal"   0.63 0.2  0.16 2930
i "Metal"   0.67 0.3  0.1  2930
</CsScore>
</CsoundSynthesizer>
