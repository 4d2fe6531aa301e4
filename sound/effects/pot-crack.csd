; A piece of pottery knocks against another and sheds a few chips.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"    0    0.65 0.18 0.55
i "Clay"    0    0.16 1    610
i "Burst"   0    0.08 0.45 1200 8000
i "Crackle" 0    0.12 0.35 900 2400
i "Scatter" 0.03 0.3  0.55 "Clay" 10 1200 3600 0.08
</CsScore>
</CsoundSynthesizer>
