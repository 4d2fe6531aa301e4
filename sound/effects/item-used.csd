; A thing is set in its place: a wooden peg that drops into a socket.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"
</CsInstruments>
<CsScore>
i "Room"  0     0.3  0.14 0.5
i "Clay"  0     0.05 0.55 1150
i "Burst" 0.005 0.09 0.15 1200 4500
i "Wood"  0.05  0.14 1    440
i "Thud"  0.05  0.08 0.25 190
</CsScore>
</CsoundSynthesizer>
