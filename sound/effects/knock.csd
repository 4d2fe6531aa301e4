; Two knuckle raps on a heavy wooden door, both within 300 ms.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room" 0    0.6  0.18 0.55
i "Wood" 0    0.15 1    335
i "Wood" 0    0.04 0.4  760
i "Thud" 0    0.1  0.3  140
i "Wood" 0.15 0.17 0.9  320
i "Wood" 0.15 0.04 0.35 720
i "Thud" 0.15 0.12 0.3  135
</CsScore>
</CsoundSynthesizer>
