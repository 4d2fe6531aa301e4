; Leaving a room: a harp sweep up the scale, complete within the 200 ms for which it plays.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room" 0     0.9 0.3 0.7
i "Tak"  0     1   0.3
i "Harp" 0     1   0.6 "4D"
i "Harp" 0     1   0.7 "5D"
i "Harp" 0.035 1   0.5 "5Eb"
i "Harp" 0.07  1   0.7 "5F#"
i "Harp" 0.105 1   0.8 "5A"
i "Harp" 0.14  1   1   "6D"
i "Zill" 0.14  1   0.4
</CsScore>
</CsoundSynthesizer>
