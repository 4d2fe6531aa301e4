; A creature drops into view: a wandering buzz and a dry chitter.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"

; Wingbeats through a small hard body. p4 strength, p5 beats a second
instr Buzz
  kBeat = p5 * linseg:k(1.2, p3 * 0.3, 0.95, p3 * 0.3, 1.08, p3 * 0.4, 0.85)
  aWing vco2 1 + randomi:k(-0.35, 0.35, 22, 3), kBeat * (1 + randomi:k(-0.05, 0.05, 14, 3))
  aShell = butbp(aWing, 750, 500) + butbp(aWing, randomi:k(1700, 2900, 5, 3), 900) * 2
  Place aShell * linseg:a(0, 0.015, 1, p3 * 0.55, 0.9, p3 * 0.45 - 0.015, 0) * p4, 0.5
endin

; A leg drawn over a ridged shell, in short chirps. p4 strength, p5 Hz
instr Chitter
  aRidges = mpulse:a(1, 1 / randomi:k(70, 110, 8, 3)) * tone(a(lfo:k(1, 8.5, 3)), 80)
  Place (Mode(aRidges, p5, 0.012) + Mode(aRidges, p5 * 1.43, 0.008)) * line:a(p4, p3, 0), 0.5
endin
</CsInstruments>
<CsScore>
i "Room"    0 1.25 0.12 0.5
i "Buzz"    0 1.1  0.6  185
i "Buzz"    0 0.9  0.25 243
i "Chitter" 0 1.1  0.5  3900
</CsScore>
</CsoundSynthesizer>
