#include "modules/retaining_wall/reinforcement/pagina_armatura.h"

namespace dunor {

PaginaArmaturaMuro PredisposizioneBarraArmatureMuro(double W, double Hw, const IngombroMuro& m, double lv,
                                                     double ho) {
    PaginaArmaturaMuro p;
    const double Ha = Hw - 26;
    const double metà = (W - 255) / 2 - 2;
    p.Pic1 = {0, 0, W / 2 - 2, Hw};
    p.Pic2 = {0, p.Pic1.width + 5, W / 2 - 2, Hw};
    p.PicArm0 = {0, 0, W, 26};
    p.PicArm1 = {26, 0, 255, 0.44 * Ha - 8};
    p.PicArm2 = {26 + p.PicArm1.height + 5, 0, 255, 0.56 * Ha};
    p.PicArm3 = {26, 255 + 5, metà, 0.75 * Ha};
    p.PicArm4 = {26, 255 + p.PicArm3.width + 10, metà, 0.75 * Ha};
    p.HScroll2 = {p.PicArm4.height + 10, p.PicArm4.left, p.PicArm4.width - 7, ho};
    p.PicArm5 = {26 + 0.75 * Ha, 255 + 5, metà, 0.75 * Ha};
    p.VScroll5 = {p.PicArm5.top + 22, p.PicArm5.left + p.PicArm5.width - lv - 3, lv, 0.25 * p.PicArm5.height + 14};
    p.PicArm6 = {26 + 0.75 * Ha, 255 + p.PicArm5.width + 10, metà, 0.25 * Ha};

    const double M = kMargineSezione;
    const double sw = m.LarghezzaFondazione + 2 * M;
    const double sh = m.Sperone == 1 ? m.AltezzaMuro + m.AltezzaFondValle + m.LunghezzaSperone + 4 * M
                                     : m.AltezzaMuro + m.AltezzaFondMonte + 4 * M;
    const RiquadroPagina& s = p.PicArm3;
    p.ScaleWidth = sw;
    p.ScaleHeight = s.width > 0 ? sw * s.height / s.width : 0;
    if (sh > p.ScaleHeight && s.height > 0) {
        p.ScaleHeight = sh;
        p.ScaleWidth = sh * s.width / s.height;
    }
    return p;
}

ClicBarraMuro ClicBarraArmatureMuro(int indice, std::string_view TipoSelezione, bool pendio_verificato) {
    ClicBarraMuro c{EffettoPulsanteBarraMuro(indice, TipoSelezione), {}};
    if (c.effetto.azione == AzioneBarra::AggiornaCalcoli && !pendio_verificato) {
        c.effetto = {};
        c.messaggio = kPendioNonVerificato;
    }
    return c;
}

}  // namespace dunor
