; A book lands flat on a table, and its cover flaps once.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.4  0.15 0.5
i "Burst" 0     0.09 0.9  350 3000
i "Wood"  0     0.12 0.8  360
i "Thud"  0     0.13 0.45 145
i "Burst" 0.055 0.06 0.25 600 3500
</CsScore>
</CsoundSynthesizer>
