// The reinforcement editor's plan picture PicArm1: its drawing and the pointer over it.
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/slab_opening/drawings/foro_vista_pianta.h"
#include "modules/slab_opening/window/foro.h"
#include "runtime/numbers.h"

namespace dunor {

void Foro::Vista_Pianta() {
    const ScalaPianta s = Vista_PiantaForo(PicArm1, PicArm1.top_twips() / 15.0, dati_, Risultati(), Armature,
                                           OpzioniModulo.Lateriz, ContestoVisteForo());
    ScalaPianta_ = s.ScalaPianta;
}

void Foro::PicArm1_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
    std::string testo = txt_snap.Text();
    const bool spuntato = chkSnap.Value() == platform::vbChecked;
    const MossaPianta m =
        MuoviSuPianta(Mouse.XCursore, Mouse.YCursore, X, Y, testo, spuntato, rt::decimal_separator());
    ScriviPannello(7, m.Pannello7);
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Mouse.PassoSnap = m.PassoSnap;
    Mouse.XCursore = m.XCursore;
    Mouse.YCursore = m.YCursore;
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
}

}  // namespace dunor
