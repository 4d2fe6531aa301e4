; A wrong move: two sour, choked plucks that fall, all within 350 ms.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"

; A slack string that rattles on its bridge and sags in pitch. p4 strength, p5 note
instr Slack
  iFrequency ntof strget(p5)
  kPitch expon iFrequency * 1.02, p3, iFrequency * 0.95
  aStrings = vco2(1, kPitch, 2, 0.22) + vco2(0.6, kPitch * 1.06, 2, 0.3)
  aBox = butlp(buthp(aStrings, 260), expon:k(3800, p3, 500))
  Place Damp(aBox * Decay(p3 * 5)) * p4, 0.5
endin
</CsInstruments>
<CsScore>
i "Room"  0    0.6  0.18 0.55
i "Wood"  0    0.06 0.4  420
i "Slack" 0    0.13 0.7  "4Eb"
i "Wood"  0.13 0.08 0.4  310
i "Slack" 0.13 0.25 0.85 "3A"
</CsScore>
</CsoundSynthesizer>
