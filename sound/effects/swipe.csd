; A broad, soft swing through the air.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"   0 0.42 0.12 0.5
i "Whoosh" 0 0.3  1    380  1150 0.075 0.6
i "Whoosh" 0 0.2  0.15 1500 3400 0.06  1
</CsScore>
</CsoundSynthesizer>
