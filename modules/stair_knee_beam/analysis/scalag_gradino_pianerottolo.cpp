// The smaller elements of the stair: the distribution bars of the slab, the cantilevered step
// and the landing, lightened (per joist) or solid (per metre of width).
#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "common/util/vettori.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/checked.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string segno() { return std::string(rt::kDiameterSign); }

}  // namespace

bool RipartizioneScalaG_(ContestoProgettoScalaG& x) {
    const DatiScalaG& d = x.d;
    RipartizioneScalaG& r = x.p().Ripartizione;
    const double A = x.p().Flessione.AreaFerriMax;
    const double larghezza = 2 * d.LarghezzaRampa + d.LarghezzaTrombino + x.B;
    for (int f = x.t.Indice(x.o.FiMinRipart);; ++f) {
        if (f > x.t.NumDiametri) {
            x.errore = kMessaggioDiametriScalaG;
            return false;
        }
        // Cut to the rule's largest spacing before the whole-cm conversion (halves to even): a
        // requirement all but nil would give one past any whole number.
        double s = 20;
        if (A > 0)
            s = static_cast<double>(rt::count_or_raise(
                std::nearbyint(std::min(larghezza * TabellaDiametriScalaG::Area(f) / (0.2 * A), 20.0))));
        s = std::floor(s / 5) * 5;
        if (s >= 15) {
            r.DiametroRipartitore = TabellaDiametriScalaG::Diametro(f);
            r.AreaRipartitore = TabellaDiametriScalaG::Area(f);
            r.PassoRipartitori = s;
            r.ArmRipartizione = segno() + std::to_string(r.DiametroRipartitore) + "/" +
                                std::to_string(static_cast<int>(s)) + " cm";
            return true;
        }
    }
}

bool GradinoScalaG_(ContestoProgettoScalaG& x) {
    const DatiScalaG& d = x.d;
    const ScalaGCalcolo& k = x.k();
    GradinoScalaG& g = x.p().Gradino;
    g = {};
    const double a = x.p().Flessione.Barre.AngoloRampa;
    const double ca = std::cos(a);
    g.CaricoGradinoNormale = ca * (k.Azioni.CaricoQkGradino + k.Azioni.CaricoG2Gradino + k.Azioni.CaricoG1Gradino);
    const double lg = (d.LarghezzaRampa + x.B / 2) / 100;
    g.MomentoGradino = g.CaricoGradinoNormale * lg * lg / 2;
    g.TaglioGradino = g.CaricoGradinoNormale * lg;
    g.AltezzaGradino = d.SpessoreSolettaRampa + ca * d.AlzataGradino - 3;
    // No effective depth: the area would come out negative and the checks empty.
    if (!(g.AltezzaGradino > x.c)) {
        x.errore = kMessaggioGradinoScalaG;
        return false;
    }
    g.BaseMinimaGradino = std::fabs(3 * std::tan(a)) + std::fabs(3 / std::tan(a));
    g.BaseMassimaGradino = std::hypot(d.PedataGradino, d.AlzataGradino);
    g.AreaFerriGradino = 100 * g.MomentoGradino / (x.sigma * (g.AltezzaGradino - x.c) * 0.9);
    int n = 0, f = 2;
    for (;; f += 2) {
        if (f > x.t.NumDiametri) {
            x.errore = kMessaggioDiametriScalaG;
            return false;
        }
        n = NumeroFerriScalaG(g.AreaFerriGradino / TabellaDiametriScalaG::Area(f));
        if (n <= 2) break;
    }
    n = std::max(n, 2);
    g.DiametroGradino = TabellaDiametriScalaG::Diametro(f);
    g.ArmGradino = TabellaDiametriScalaG::Ferri(n, f);
    const double As = n * TabellaDiametriScalaG::Area(f);
    g.AreaFerriGradinoEff = As;
    const int fr = TabellaDiametriScalaG::Diametro(x.t.Indice(x.o.FiMinRipart));
    g.StaffeGradino = "Staffe " + segno() + std::to_string(fr) + "/15 cm";

    // The step's own section: the flight's slab (bM wide, sr deep) under the step's web (bm
    // wide). A step whose depth lies within the slab (a riser of a few cm), or whose web would
    // be the wider, is the slab's rectangle bM × h: taken as a T it had a flange deeper than the
    // section, which the shear check refuses (a resistance of 0).
    const double h = g.AltezzaGradino, bM = g.BaseMassimaGradino;
    const bool rettangolo = !(h > d.SpessoreSolettaRampa) || !(g.BaseMinimaGradino < bM);
    const double bm = rettangolo ? bM : g.BaseMinimaGradino, sr = rettangolo ? 0 : d.SpessoreSolettaRampa;
    const int fe = x.p().Flessione.DiametroEconomico;
    if (k.MetodoCalcolo == 1) {
        const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{bM, bM, sr, h, As, As, 2, "R"}, x.m, 0, -g.MomentoGradino);
        g.MomentoUltimoGradino = e.MomentoUltimo;
        g.AsseNeutroGradino = (h - 2) * e.RapportoAsseNeutro;
        const EsitoTaglio v = VerificaTaglioSLU(x.m, 0, g.MomentoGradino, g.TaglioGradino, 0, 2 * AreaFerro(fr), 15,
                                                bM, bm, sr, h, As, fe, As, fe, x.c);
        g.VRdGradino = v.VRd;
        g.VRsdGradino = v.VRsd;
        g.VRcdGradino = v.VRcd;
        // The crack spacing follows the step's own bars.
        const EsitoFessurazione fz =
            VerificaFessurazione(x.m, g.MomentoGradino, bM, bm, sr, h, g.DiametroGradino, As, As, x.c,
                                 x.r.RapportoRaraGradino, x.r.RapportoFreqGradino, x.r.RapportoQPGradino);
        g.SigCRaraGradino = fz.SigCRara;
        g.SigSRaraGradino = fz.SigSRara;
        g.SigCQPGradino = fz.SigCQP;
        g.SigSQPGradino = fz.SigSQP;
        g.MomFessQPGradino = fz.McrQP;
        g.AmpiezzaFessQPGradino = fz.WkQP;
        g.MomFessFreqGradino = fz.McrFr;
        g.AmpiezzaFessFreqGradino = fz.WkFr;
    } else {
        const EsitoTensioni t = CalcolaTensioni(x.m, g.MomentoGradino, g.TaglioGradino, bM, bm, h, sr, As, As, "T");
        g.SigmaCGradino = t.SigmaC;
        g.SigmaFGradino = t.SigmaS;
        g.TauGradino = t.Tau;
    }
    return true;
}

void PianerottoloScalaG_(ContestoProgettoScalaG& x) {
    const DatiScalaG& d = x.d;
    const ScalaGCalcolo& k = x.k();
    const TorsioneGinocchioScalaG& tor = x.p().Torsione;
    PianerottoloScalaG& p = x.p().Pianerottolo;
    p = {};
    const double q = k.Azioni.CaricoVariabile + k.Azioni.CaricoG2Pianerottolo + k.Azioni.CaricoG1Pianerottolo;
    const double T = d.LarghezzaTrombino, R = d.LarghezzaRampa;
    const double l = (T + x.B + 2 * R) / 100, l1 = (T + 2 * R) / 100;
    const double hp = d.AltezzaPianerottolo, dp = hp - 2, z = 0.9 * dp, s = x.sigma;
    const bool sl = k.MetodoCalcolo == 1, alleggerito = d.SolaioAlleggerito == 1;
    const double Ae = x.Ae(), At = x.At();
    const double i = d.InterasseTravetti, bw = d.LarghezzaTravetto, ss = d.SpessoreSoletta;
    const auto tecnic = [&](int n) { return TabellaDiametriScalaG::Ferri(n, x.it); };
    const auto econom = [&](int n) { return TabellaDiametriScalaG::Ferri(n, x.ie); };
    int db = x.ie;  // the bent bars' entry
    if (alleggerito) {
        p.MomentoMaxPosTravetto = (q * l * l / 8 + tor.TorsionePianerottolo) * i / 100;
        p.MomentoMaxNegTravetto = (-q * l1 * l1 / 12) * i / 100;
        p.TaglioMaxTravetto = (q * l / 2) * i / 100;
        p.AreaInfPianerottolo = 100 * std::fabs(p.MomentoMaxPosTravetto) / (s * z);
        p.AreaInfPianerottolo =
            std::max(p.AreaInfPianerottolo, (x.acciaio_2k() ? 0.0025 : 0.0015) * (ss * i + (hp - ss) * bw));
        p.AreaSupPianerottolo = 100 * std::fabs(p.MomentoMaxNegTravetto) / (s * z);
        const double Atr = 100 * std::fabs(i * tor.TorsionePianerottolo / 100) / (s * z);
        const int m = NumeroFerriScalaG(Atr / At);
        const double resto = p.AreaInfPianerottolo - m * At;
        if (resto < Ae + At) {
            p.ArmInfPianerottolo = tecnic(m);
            p.ArmPiegatiPianerottolo = econom(1);
        } else if (resto >= 2 * At) {
            const int n = NumeroFerriScalaG(resto / At);
            p.ArmInfPianerottolo = tecnic(n / 2 + m);
            p.ArmPiegatiPianerottolo = econom(2 * (n - n / 2));
        } else {
            p.ArmInfPianerottolo = tecnic(m + 1);
            p.ArmPiegatiPianerottolo = tecnic(1);
            db = x.it;
        }
    } else {
        const double TR = tor.TorsioneRigida;
        p.MomentoMaxPosTravetto = q * l * l / 8 + std::fabs(TR);
        p.MomentoMaxNegTravetto = -q * l1 * l1 / 12;
        p.TaglioMaxTravetto = q * l / 2;
        double Atr = 0;
        if (sl) {
            const double kq = x.r.RapportoQPPianerottolo, sls = SigmaLimiteEsercizioScalaG(x);
            p.AreaInfPianerottolo = 100 * 1.2 * std::fabs(kq * p.MomentoMaxPosTravetto) / (sls * z);
            p.AreaSupPianerottolo = 100 * 1.2 * std::fabs(kq * p.MomentoMaxNegTravetto) / (sls * z);
            Atr = 100 * 1.2 * std::fabs(kq * TR) / (sls * z);
        } else {
            p.AreaInfPianerottolo = 100 * std::fabs(p.MomentoMaxPosTravetto) / (s * z);
            p.AreaSupPianerottolo = 100 * std::fabs(p.MomentoMaxNegTravetto) / (s * z);
            Atr = 100 * std::fabs(TR) / (s * z);
        }
        p.AreaInfPianerottolo = std::max(p.AreaInfPianerottolo, (x.acciaio_2k() ? 0.25 : 0.15) * hp);
        const int m = NumeroFerriScalaG(Atr / At);
        const double resto = p.AreaInfPianerottolo - m * At;
        if (resto < 0) {
            p.ArmInfPianerottolo = tecnic(m);
            p.ArmPiegatiPianerottolo = econom(2);
        } else if (resto >= 2 * At) {
            const int n = NumeroFerriScalaG(resto / At);
            p.ArmInfPianerottolo = tecnic(n / 2 + m);
            p.ArmPiegatiPianerottolo = econom(2 * (n - n / 2));
        } else {
            p.ArmInfPianerottolo = tecnic(m + 1);
            p.ArmPiegatiPianerottolo = econom(2);
        }
    }
    // The bent bars rise over the knee beams: they grow until they cover the top area.
    const double resto_sup = p.AreaSupPianerottolo - ContaFerriScalaG(p.ArmPiegatiPianerottolo) * TabellaDiametriScalaG::Area(db);
    if (resto_sup > 0)
        p.ArmPiegatiPianerottolo = TabellaDiametriScalaG::Ferri(
            ContaFerriScalaG(p.ArmPiegatiPianerottolo) +
                NumeroFerriScalaG(resto_sup / TabellaDiametriScalaG::Area(db)),
            db);
    p.AreaInfEff = AreaFerri(p.ArmInfPianerottolo) + AreaFerri(p.ArmPiegatiPianerottolo);
    p.AreaSupEff = AreaFerri(p.ArmPiegatiPianerottolo);
    const double Ai = p.AreaInfEff, As = p.AreaSupEff;
    const double Mp = p.MomentoMaxPosTravetto, Mn = p.MomentoMaxNegTravetto, V = p.TaglioMaxTravetto;
    if (!sl) {
        const EsitoTensioni t = alleggerito ? CalcolaTensioni(x.m, Mp, 0, i, bw, dp, ss, Ai, As, "T")
                                            : CalcolaTensioni(x.m, Mp, 0, 100, 0, dp, 0, Ai, As, "R");
        p.SigmaC = t.SigmaC;
        p.SigmaF = t.SigmaS;
        p.Tau = t.Tau;
        return;
    }
    const int fe = x.p().Flessione.DiametroEconomico;
    const RipartizioneScalaG& rp = x.p().Ripartizione;
    if (alleggerito) {
        EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{i, bw, ss, hp, Ai, As, 2, "T"}, x.m, 0, Mp);
        double asse = dp * e.RapportoAsseNeutro;
        // A neutral axis below the topping: the rib alone carries the compression.
        if (asse > ss) {
            e = CalcolaSLU_Sezione(SezioneRettT{bw, bw, 0, hp, Ai, As, 2, "R"}, x.m, 0, Mp);
            asse = dp * e.RapportoAsseNeutro;
        }
        p.MomentoUltimo = e.MomentoUltimo;
        p.AsseNeutro = asse;
        const EsitoTaglio v = VerificaTaglioSLU(x.m, 0, Mn, V, 0, rp.AreaRipartitore, rp.PassoRipartitori, i, bw, ss, hp,
                                                Ai, fe, As, fe, 2);
        p.VRd = v.VRd;
        p.VRsd = v.VRsd;
        p.VRcd = v.VRcd;
    } else {
        const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{100, 100, 0, hp, Ai, As, 2, "R"}, x.m, 0, Mp);
        p.MomentoUltimo = e.MomentoUltimo;
        p.AsseNeutro = dp * e.RapportoAsseNeutro;
        const EsitoTaglio v = VerificaTaglioSLU(x.m, 0, Mn, V, 0, 2 * rp.AreaRipartitore, rp.PassoRipartitori, 100, 100,
                                                0, hp, Ai, fe, As, fe, 2);
        p.VRd = v.VRd;
        p.VRsd = v.VRsd;
        p.VRcd = v.VRcd;
    }
    const EsitoFessurazione fz =
        alleggerito ? VerificaFessurazione(x.m, std::fabs(Mp), i, bw, ss, hp, x.p().Flessione.DiametroVerificaFess, Ai, As,
                                           2, x.r.RapportoRaraPianerottolo, x.r.RapportoFreqPianerottolo,
                                           x.r.RapportoQPPianerottolo)
                    : VerificaFessurazione(x.m, std::fabs(Mp), 100, 100, 0, hp, x.p().Flessione.DiametroVerificaFess, Ai,
                                           As, 2, x.r.RapportoRaraPianerottolo, x.r.RapportoFreqPianerottolo,
                                           x.r.RapportoQPPianerottolo);
    p.SigCRara = fz.SigCRara;
    p.SigSRara = fz.SigSRara;
    p.SigCQP = fz.SigCQP;
    p.SigSQP = fz.SigSQP;
    p.MomFessQP = fz.McrQP;
    p.AmpiezzaFessQP = fz.WkQP;
    p.MomFessFreq = fz.McrFr;
    p.AmpiezzaFessFreq = fz.WkFr;
}

}  // namespace dunor
