; A right move: a pawl drops into its ratchet with a clear ring.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.55 0.18 0.55
i "Wood"  0     0.05 0.9  1250
i "Burst" 0     0.02 0.5  2500 10000
i "Metal" 0.004 0.2  0.45 2349
i "Glass" 0.004 0.5  0.45 1760
</CsScore>
</CsoundSynthesizer>
