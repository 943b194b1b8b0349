#pragma once
// The permanent loads of a cantilever slab per m², as both cantilever windows compute them from
// its build-up and the finishes of the module options: the structural load G1 of the ribs, the
// topping and the blocks between the ribs (or the concrete that fills them), the non-structural
// G2 of screed, plaster and floor finish. The stairs' formulas, laid flat: each load summed over
// one joist spacing (kg per metre of joist), then divided by the spacing when there is one.
#include "common/stairs/carichi_scala.h"

namespace dunor {

// Unit weights [kg/m³] of what fills the room between the ribs: the hollow blocks of a lightened
// slab, or the concrete of a solid one.
inline constexpr double kPesoBlocchiSbalzo = kPesoSpecLateriziScala;  // 600
inline constexpr double kPesoPienoSbalzo = kPesoSpecClsScala;         // 2500

// The slab's build-up [cm]: overall depth H, topping s, rib width bw, joist spacing i.
struct SolaioSbalzo {
    double H = 0, s = 0, bw = 0, i = 0;
    double peso_blocchi = kPesoBlocchiSbalzo;
    double peso_cls = kPesoSpecClsScala;
};

// The finishes come from the working options as the stairs take them (FinitureDaOpzioni).
// G1 = γ bw (H - s) + γ i s + w (i - bw) (H - s), G2 = Σ PS i Sp, each / 10000 (kg/m of joist);
// divided by i/100 when i > 0 (kg/m²), else left per metre of joist. With TipoCaricoFiniture 1
// G1 takes G2 and G2 is 0. The parts (ribs, topping, blocks, finishes) are in the result too.
CarichiStrato CarichiPermanentiSbalzo(const SolaioSbalzo& solaio, const FinitureScala& finiture);

}  // namespace dunor
