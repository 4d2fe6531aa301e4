; A small stone button: pressed home, then its lighter return.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.2   0.1  0.4
i "Stone" 0     0.05  0.8  920
i "Wood"  0     0.08  0.8  540
i "Stone" 0.042 0.03  0.35 1380
</CsScore>
</CsoundSynthesizer>
