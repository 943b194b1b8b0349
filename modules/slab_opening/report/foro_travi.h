#pragma once
// The report's chapter of the four rim beams, in the order upper A-B, lower D-C, left D-A, right
// C-B: each beam's title and diagram picture, then its forces, bars and checks (concrete) or its
// design actions, profile and plastic checks (steel profile). Every failed check is counted and
// only its own line is marked.
#include "modules/slab_opening/report/foro_relazione.h"

namespace dunor {

// The limit-state chapter (after "2.  SOLLECITAZIONI E ARMATURE").
void CreaRTF_Travi(ScrittoreForo& w);
// The allowable-stress sections: a concrete beam's forces, bars and stresses against the
// allowable ones; a steel beam's rows as in the limit-state chapter (profiles are checked on the
// limit-state actions whatever the method).
void CreaRTF_Travi_TA(ScrittoreForo& w);

// The concrete of the rim beams [m³], every beam as deep as the slab.
double VolumeCalcestruzzoForo(const DatiForo& d, const RisultatiForo& r);

}  // namespace dunor
