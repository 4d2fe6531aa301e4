; A thin blade whistles through the air and rings faintly after.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"   0    0.7  0.15 0.55
i "Whoosh" 0    0.34 0.6  800 2900 0.09 0.14
i "Whoosh" 0    0.3  0.55 450 1400 0.08 0.9
i "Metal"  0.09 0.7  0.14 2650
</CsScore>
</CsoundSynthesizer>
