// The mouse moves over the two bar pictures of the lateral cantilever's page: panel 7 with the
// position the previous move left, the snap and ORTHO read from the strip and the status bar at
// every move, the joist's section following the pointer on the joist picture, and the dragged
// item drawn over the persistent picture (drawn again without it at the drag's first move) until
// the release draws both views again.
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/disegna_ferro.h"
#include "common/comandi.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_trascina.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

VistaTrascinaSbalzoLat SbalzoLat::vista_trascina(bool travetto) const {
    VistaTrascinaSbalzoLat v;
    v.travetto = travetto;
    v.n_sup = conteggi_.NumFerriSupTrave, v.n_inf = conteggi_.NumFerriInfTrave;
    v.r = risultati_.RaggioFerroSezione, v.B = risultati_.BaseTraveContrappeso, v.dk = risultati_.AltezzaInternaTrave;
    return v;
}

void SbalzoLat::SezioneAlCursore() {
    if (!PaginaArmatura.Pronta()) return;
    const VistaTrascinaSbalzoLat v = vista_trascina(true);
    SezioneTravettoSbalzoLat(Armature, v.n_sup, v.n_inf, editor6_.XCursore, v.r, v.B, v.dk);
    PaginaArmatura.VistaSezione();
}

void SbalzoLat::PicArm_MouseMove(bool travetto, int Button, float X, float Y) {
    EditorMouse* m = editor(travetto);
    if (!m || !PaginaArmatura.Pronta()) return;
    EditorSbalzoLat& e = travetto ? editor6_ : editor5_;
    platform::PictureBox& pic = travetto ? PicArm6 : PicArm5;
    ScriviPannello(7, rt::format_number(Mouse.XCursore, "0.0") + "; " + rt::format_number(-Mouse.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &pic;
    m->impostazioni = ImpostazioniPuntatoreFinestra(&chkSnap, &txt_snap);
    const EsitoMossaSbalzoLat esito =
        MuoviSbalzoLat(*m, Armature, e, vista_trascina(travetto), X, Y, Button == platform::vbLeftButton);
    Mouse.XCursore = e.XCursore;
    Mouse.YCursore = e.YCursore;
    if (esito.sezione) PaginaArmatura.VistaSezione();
    // The dragged item over the persistent picture, which the drag's first move draws again
    // without it, so that the item shows only where it is; the release draws it for good.
    if (esito.trascinato) {
        const std::string& cosa = Armature.TipoSelezione;
        const bool blocco = cosa == "Staf" || cosa == "LabStaf" || cosa == "LabStPos";
        const int indice = blocco ? Armature.StaffaSel : Armature.FerroSel;
        if (!PaginaArmatura.SenzaElemento()) PaginaArmatura.RidisegnaFerriSenza(blocco ? "Staf" : "Long", indice);
        const ScaleVisteSbalzoLat& s = PaginaArmatura.ScaleFerri();
        const double scala = travetto ? s.ScalaPicArm6 : s.ScalaPicArm5;
        pic.set_auto_redraw(false);
        pic.refresh();
        if (blocco)
            DisegnaFerro(rt::trim(Armature.Staffe.TipoBlocco(indice).str()), indice, "Staf", scala);
        else
            DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(indice).str()), indice, "Long", scala);
    }
    SetTag("");
}

}  // namespace dunor
