#include "common/plinto/analysis/plinto_combinazioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

AzionePlinto Fattori(int metodo, const DatiPlinto& d, int fav_g1, int fav_g2, int fav_q) {
    return {FattoreParziale(metodo, '1', d.Favorevole[fav_g1] != 0),
            FattoreParziale(metodo, '2', d.Favorevole[fav_g2] != 0),
            FattoreParziale(metodo, 'Q', d.Favorevole[fav_q] != 0)};
}

AzionePlinto Per(const AzionePlinto& a, const AzionePlinto& f) {
    return {a.G1 * f.G1, a.G2 * f.G2, a.Q * f.Q};
}

}  // namespace

double FattoreParziale(int MetodoCalcolo, char parte, bool favorevole) {
    if (MetodoCalcolo != 1) return 1;
    if (parte == '1') return favorevole ? 1 : 1.3;
    return favorevole ? 0 : 1.5;
}

PlintoCalcolo CopiaPlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, const MaterialiCalcolo& m) {
    PlintoCalcolo p;
    p.MetodoCalcolo = d.MetodoCalcolo == 1 ? 1 : 0;
    p.Lx = d.LarghezzaPlinto;
    p.Ly = d.ProfonditaPlinto;
    p.H = d.AltezzaPlinto;
    p.AltezzaMagrone = d.AltezzaMagrone;
    p.Lmx = g.LarghezzaMagrone;
    p.Lmy = g.ProfonditaMagrone;
    p.XCentroMagrone = g.XCentroMagrone;
    p.YCentroMagrone = g.YCentroMagrone;
    p.EccX = g.EccentricitaXConSegno;
    p.EccY = g.EccentricitaYConSegno;

    auto& t = p.Terreno;
    t.Tipo = d.TipoTerreno;
    t.Drenate = d.CondizioniDrenate != 0;
    t.Fi = d.FiTerreno == 0 ? 0.00001 : d.FiTerreno;  // tan phi never vanishes
    t.c = d.CoesioneTerreno;
    t.Eo = d.ModuloEo;
    t.Gamma = d.PesoTerreno;
    t.GammaSat = d.PesoTerrenoSaturo == 0 ? d.PesoTerreno + 300 : d.PesoTerrenoSaturo;
    t.D = d.ProfonditaPosa;
    t.Falda = d.FaldaPresente != 0;
    t.Zw = d.ProfonditaFalda;
    // In limit states the bearing capacity is always computed.
    p.UsaCaricoLimite = p.MetodoCalcolo != 1 && d.CaricoLimiteEsercizio != 0;
    p.CaricoLimite = d.CaricoLimite;
    p.CoeffSicurezza = d.CoeffSicurezza;

    const int me = p.MetodoCalcolo;
    p.Fv = {d.ForzaVertG1, d.ForzaVertG2, d.ForzaVertQ};
    p.Fx = {d.ForzaOrizXG1, d.ForzaOrizXG2, d.ForzaOrizXQ};
    p.Mx = {d.MomentoXG1, d.MomentoXG2, d.MomentoXQ};
    p.Fy = {d.ForzaOrizYG1, d.ForzaOrizYG2, d.ForzaOrizYQ};
    p.My = {d.MomentoYG1, d.MomentoYG2, d.MomentoYQ};
    p.GammaFv = Fattori(me, d, kFavFv_g, kFavFv_g2, kFavFv_q);
    p.GammaFx = Fattori(me, d, kFavFx_g, kFavFx_g2, kFavFx_q);
    p.GammaMx = Fattori(me, d, kFavMx_g, kFavMx_g2, kFavMx_q);
    p.GammaFy = Fattori(me, d, kFavFy_g, kFavFy_g2, kFavFy_q);
    p.GammaMy = Fattori(me, d, kFavMy_g, kFavMy_g2, kFavMy_q);
    p.FvD = Per(p.Fv, p.GammaFv);
    p.FxD = Per(p.Fx, p.GammaFx);
    p.MxD = Per(p.Mx, p.GammaMx);
    p.FyD = Per(p.Fy, p.GammaFy);
    p.MyD = Per(p.My, p.GammaMy);

    // The weights as the geometry computes them from the record, not the rounded box texts.
    p.PesoPlinto = g.PesoPlintoEsatto;
    p.GammaPesoPlinto = FattoreParziale(me, '1', d.Favorevole[kFavPP_g] != 0);
    p.PesoPlintoD = p.PesoPlinto * p.GammaPesoPlinto;
    p.PesoTerreno = g.PesoTerrenoEsatto;
    p.GammaPesoTerreno = FattoreParziale(me, '2', d.Favorevole[kFavPT_g2] != 0);
    p.PesoTerrenoD = p.PesoTerreno * p.GammaPesoTerreno;

    p.SigmaC = me == 1 ? m.Fcd : d.SigmaCAmm;
    p.SigmaFe = me == 1 ? m.Fyd : d.SigmaFeAmm;
    p.SigmaCRidotta = p.SigmaC * (1 - d.RiduzioneTensioni / 100);
    p.SigmaFeRidotta = p.SigmaFe * (1 - d.RiduzioneTensioni / 100);
    return p;
}

CombinazioniPlinto CombinazioniDelPlinto(const PlintoCalcolo& p, double psi1, double psi2) {
    CombinazioniPlinto c;
    c.Nk = p.Fv.G1 + p.Fv.G2 + p.Fv.Q;
    c.Nqp = p.Fv.G1 + p.Fv.G2 + psi2 * p.Fv.Q;
    c.Nfr = p.Fv.G1 + p.Fv.G2 + psi1 * p.Fv.Q;
    c.Nd = p.FvD.Totale();
    if (c.Nd > 0) {
        c.CoeffRara = c.Nk / c.Nd;
        c.CoeffQP = c.Nqp / c.Nd;
        c.CoeffFrequente = c.Nfr / c.Nd;
    }
    return c;
}

RisultantePlinto RisultanteDelPlinto(const PlintoCalcolo& p, double Nd) {
    RisultantePlinto r;
    r.N = Nd + p.PesoPlintoD + p.PesoTerrenoD;
    r.Hx = p.FxD.Totale();
    r.Hy = p.FyD.Totale();
    r.H = std::hypot(r.Hx, r.Hy);
    const double leva = p.H + p.AltezzaMagrone;
    r.MxBase = 100 * p.MxD.Totale() + p.EccX * Nd + r.Hx * leva;
    r.MyBase = 100 * p.MyD.Totale() + p.EccY * Nd + r.Hy * leva;
    if (r.N > 0) {
        r.eX = r.MxBase / r.N;
        r.eY = r.MyBase / r.N;
    }
    if (Nd > 0) {
        r.eXProgetto = (100 * p.MxD.Totale() + p.EccX * Nd + r.Hx * p.H) / Nd;
        r.eYProgetto = (100 * p.MyD.Totale() + p.EccY * Nd + r.Hy * p.H) / Nd;
    }
    r.eXm = r.eX - p.XCentroMagrone;
    r.eYm = r.eY - p.YCentroMagrone;

    const double lato_x = p.Lmx - 2 * std::fabs(r.eXm);
    const double lato_y = p.Lmy - 2 * std::fabs(r.eYm);
    r.LLungoX = lato_x >= lato_y;
    r.LEfficace = std::max(lato_x, lato_y);
    r.BEfficace = std::min(lato_x, lato_y);
    const double h_lungo_l = r.LLungoX ? std::fabs(r.Hx) : std::fabs(r.Hy);
    const double h_lungo_b = r.LLungoX ? std::fabs(r.Hy) : std::fabs(r.Hx);
    r.Theta = r.H > 0 ? std::atan2(h_lungo_b, h_lungo_l) * 180 / std::numbers::pi : 0;
    return r;
}

std::string ControllaRisultante(const PlintoCalcolo& p, const CombinazioniPlinto& c,
                                const RisultantePlinto& r) {
    const std::string stop = "Il calcolo non può essere eseguito.\r\n";
    if (!(c.Nd > 0) || !(r.N > 0)) return stop + "Il carico verticale sulla fondazione non è positivo.";
    const bool fuori_plinto = std::fabs(r.eX) > p.Lx / 2 || std::fabs(r.eY) > p.Ly / 2;
    // On the edge of the contact plane no pressure can carry the load.
    const bool fuori_contatto = !(std::fabs(r.eXm) < p.Lmx / 2) || !(std::fabs(r.eYm) < p.Lmy / 2);
    if (fuori_plinto || fuori_contatto) return stop + "La risultante è esterna alla base del plinto.";
    return {};
}

}  // namespace dunor
