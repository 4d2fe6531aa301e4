; A cold, glassy hum with frost on it. It is played every 500 ms and joins into one shimmer.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"

; A rubbed glass rim. p4 strength, p5 Hz
instr Hum
  aSwell linseg 0, 0.04, 1, 0.4, 0.8, p3 - 0.44, 0
  aRim = poscil:a(1, p5) + poscil:a(0.5, p5 + 6) + poscil:a(0.2, p5 * 2.32)
  aRub = butbp(random:a(-1, 1), p5 * 3, 120) * 4
  Place (aRim + aRub) * aSwell * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"    0 1.1  0.4  0.72
i "Hum"     0 0.75 0.12 294
i "Hum"     0 0.75 0.13 588
i "Hum"     0 0.75 0.08 880
i "Whoosh"  0 0.7  0.05 2500 6000 0.2 0.3
i "Scatter" 0 0.55 0.25 "Glass" 14 1900 5200 0.35
</CsScore>
</CsoundSynthesizer>
