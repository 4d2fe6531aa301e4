; A wet brush: a dab, then strokes to and fro on a rough wall.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"

; Bristles over plaster, with paint smacking between them. p4 strength, p5 to p6 Hz
instr Stroke
  kCentre expon p5, p3, p6
  aPress transeg 0, p3 * 0.25, -2, 1, p3 * 0.75, 1, 0
  aBristles = (random:a(-0.6, 0.6) + Grains(2500)) * (1 + randomi:a(-0.5, 0.5, 90, 3))
  aDrag = butlp(butbp(aBristles, kCentre, kCentre * 0.9), 7500)
  aWet reson Grains(70), randomh:k(700, 1900, 60, 3), 130, 2
  Place (aDrag * 2 + aWet) * aPress * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"   0    1.25 0.12 0.5
i "Burst"  0    0.07 0.4  350 1800
i "Stroke" 0    0.34 1    1500 3000
i "Stroke" 0.35 0.3  0.8  2800 1500
i "Stroke" 0.67 0.42 0.65 1600 3200
</CsScore>
</CsoundSynthesizer>
