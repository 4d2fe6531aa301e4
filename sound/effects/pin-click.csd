; A lock's pin snaps over its notch.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.2  0.08 0.4
i "Metal" 0     0.03 0.5  2700
i "Metal" 0.022 0.08 1    1850
i "Wood"  0.022 0.04 0.5  980
</CsScore>
</CsoundSynthesizer>
