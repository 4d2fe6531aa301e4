; The music: 24 bars of four beats at 80 a minute, a loop of 72 s. What rings on after the last
; bar is folded on to the first by the build.
<CsoundSynthesizer>
<CsInstruments>
#include "all.inc"

; A bar of broken chord, in quavers. p4 strength, p5 to p8 notes from the bass up
instr Ripple
  SNotes[] fillarray strget(p5), strget(p6), strget(p7), strget(p8)
  iOrder[] fillarray 0, 1, 2, 3, 1, 2, 3, 2
  iAccent[] fillarray 1, 0.55, 0.65, 0.8, 0.6, 0.55, 0.7, 0.5
  iStep = 0
  while iStep < 8 do
    iTime = p3 * iStep / 8 + random:i(0, 0.012)
    schedule "Harp", iTime, 1, p4 * iAccent[iStep] * random:i(0.9, 1.1), SNotes[iOrder[iStep]]
    iStep += 1
  od
endin

; A chord rolled upwards over the written length. p4 strength, p5 to p7 notes from the bass up
instr Roll
  schedule "Harp", 0, 1, p4, strget(p5)
  schedule "Harp", p3 / 2, 1, p4 * 0.7, strget(p6)
  schedule "Harp", p3, 1, p4 * 0.7, strget(p7)
endin

; Bars of drumming. p4 strength, p5 bars, p6 one bar in even steps: D dum, T tak, t light tak
instr Rhythm
  SBar strget p6
  iSteps = strlen(SBar) * p5
  iStep = 0
  while iStep < iSteps do
    iStroke strchar SBar, iStep % strlen(SBar)
    iTime = p3 * iStep / iSteps + random:i(0, 0.008)
    iStrength = p4 * random:i(0.8, 1.1)
    if iStroke == strchar:i("D") then
      schedule "Dum", iTime, 1, iStrength
    elseif iStroke == strchar:i("T") then
      schedule "Tak", iTime, 1, iStrength * 0.7
    elseif iStroke == strchar:i("t") then
      schedule "Tak", iTime, 1, iStrength * 0.3
    endif
    iStep += 1
  od
endin
</CsInstruments>
<CsScore>
t 0 80
i "Room" 0 104 0.5 0.86

; The drone's fading end overlaps its own swelling start.
i "Drone" 0  100 0.045 "3D" 3
i "Drone" 0  44  0.025 "3A" 3
i "Drone" 40 16  0.025 "3G" 3
i "Drone" 52 48  0.025 "3A" 3

#include "opening.sco"
#include "theme.sco"
#include "ascent.sco"
#include "interlude.sco"
#include "return.sco"
</CsScore>
</CsoundSynthesizer>
